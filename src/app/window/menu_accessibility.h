// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brainspin {

// An item of a menu that opens a submenu (File > New Game, Options > Bet Amount, Bank > Borrow)
// reads as one that can be expanded, and as expanded while its submenu is open, so that a screen
// reader says it leads further ("New Game collapsed"): Qt 6.4 has no role of a menu within a menu
// for assistive technology, and its own item says nothing of it. Once per program, before the
// menus are read; later calls do nothing.
void InstallMenuAccessibility();

}  // namespace brainspin
