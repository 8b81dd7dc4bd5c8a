// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <vector>

namespace brainspin {

// The text fields of every window of the program as a screen reader reads them: the whole text,
// once. Qt 6.4's own interface of a line edit gives each character an empty run of attributes,
// from which Orca drops a line's last letter ("Imported Qui"), and the text Tab selects as it
// enters a field is read a second time as a new selection; the fields here give their text one
// run, and Tab enters a field with its text as it was. Once per program, before the first field
// is made; later calls do nothing.
void InstallFieldAccessibility();

// The order Tab takes through a window: `fields` in turn, then the buttons of `buttons` as they
// lie from left to right (Qt's own order skips a standard button when another is added to it).
void ChainTabOrder(const std::vector<QWidget*>& fields, QDialogButtonBox& buttons);

// A list whose current item a screen reader reads as the keyboard enters it (Qt tells only of the
// list itself then).
void TellCurrentItemOnFocus(QAbstractItemView& view);

}  // namespace brainspin
