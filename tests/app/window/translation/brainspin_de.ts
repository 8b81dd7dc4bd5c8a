<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
SPDX-FileCopyrightText: 2026 The Brainspin developers
SPDX-License-Identifier: GPL-3.0-or-later
A few messages in German, for the tests of how the game loads a translation (not the game's own).
-->
<TS version="2.1" language="de">
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
</context>
<context>
    <name>Wager</name>
    <message>
        <source>Wager Not Allowed</source>
        <translation>Einsatz nicht erlaubt</translation>
    </message>
</context>
<context>
    <name>ImportQuiz</name>
    <message numerus="yes">
        <source>(and %Ln more)</source>
        <translation>
            <numerusform>(und %Ln weitere)</numerusform>
            <numerusform>(und %Ln weitere)</numerusform>
        </translation>
    </message>
</context>
</TS>
