// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "state/files/shown_text.h"

class QLabel;

namespace brainspin {

// Text that comes from outside the program (set titles, category names, questions, slot names)
// is shown exactly as written: never as markup, never with an "&" taken for a mnemonic.

// A game set's text (UTF-8: a classic bank's Windows-1252 is converted as it is read) as display
// text, each control character shown by its code (see state/files/shown_text.h).
QString GameText(std::string_view utf8);

// Text from outside the program in UTF-8 (a file name, a quiz's text, a message quoting them) as
// display text: control and bidirectional formatting characters shown by their code, and with
// `lineBreaks` Kept the message's own line breaks kept.
QString OutsideText(std::string_view utf8, LineBreaks lineBreaks = LineBreaks::AsCodes);

// A window title that shows `text` literally: Qt takes "[*]" in a title for the place of the
// window's modified mark, and "[*][*]" for one "[*]".
QString LiteralWindowTitle(const QString& text);

// A caption for a menu item or button that shows `text` literally: each "&" doubled.
QString MenuCaption(const QString& text);

// Menu captions made by MenuCaption, each given the mnemonic of its first letter or digit that no
// caption before it has taken (case aside); a caption with none left keeps none.
QStringList WithMnemonics(const QStringList& captions);

// Puts `text` on the label as plain text, whatever it looks like.
void SetPlainText(QLabel& label, const QString& text);

}  // namespace brainspin
