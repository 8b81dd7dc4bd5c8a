<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
SPDX-FileCopyrightText: 2026 The Brainspin developers
SPDX-License-Identifier: GPL-3.0-or-later
A translation with one of each fault the check finds, and messages that are right, for the test of
scripts/translation_check.py.
-->
<TS version="2.1" language="de">
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Food &amp; Drink</source>
        <translation>Essen &amp; Trinken</translation>
    </message>
    <message>
        <source>Old Item</source>
        <translation type="vanished">Alter Eintrag</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%2: %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden</translation>
    </message>
</context>
<context>
    <name>Xml</name>
    <message>
        <source>a &quot;&amp;&quot; that starts no entity (write it &amp;amp;)</source>
        <translation>ein „&amp;“, mit dem keine Entität beginnt (schreiben Sie es als &amp;amp;)</translation>
    </message>
    <message>
        <source>&amp;%1; is no character, &quot;&amp;&quot; is written &amp;amp;</source>
        <translation>&amp;%1; ist kein Zeichen, „&amp;“ wird geschrieben</translation>
    </message>
</context>
<context>
    <name>ImportQuiz</name>
    <message numerus="yes">
        <source>(and %Ln more)</source>
        <translation>
            <numerusform>(und noch eine)</numerusform>
            <numerusform>(und %Ln weitere)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions</source>
        <translation>
            <numerusform>eine Frage</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
