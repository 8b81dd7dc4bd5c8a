// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStringList>

#include "platform/game_font.h"
#include "render/stock_pictures.h"

namespace brainspin {

// The words of a hint as the player reads them, a line each, and the room they have: at most
// `mostLines` lines, each at most `room` pixels wide in `font` (its edge included).
struct HintWords {
  QStringList lines;
  int mostLines = 0;
  int room = 0;
  FontSpec font;
};
HintWords SpinHintWords();
HintWords BetHintWords();

// The two Quick Help pictures that point a new player at the hot spots, in the player's language.
QImage DrawSpinHint();  // 81 x 102: "Click Here to Spin the Wheels" above an arrow down
QImage DrawBetHint();   // 159 x 39: "Click Here to Place a Bet" beside an arrow right

// Each hint's stock picture in the language installed now: index 0 for the English words, else a
// number made from the translated words. The build draws each language's hints into the stock
// file under these keys, and the program finds its own language's there by its words.
StockKey SpinHintKey();
StockKey BetHintKey();
// The same pictures: the build's stock ones, drawn anew when the program carries none for its words.
QImage SpinHint();
QImage BetHint();

}  // namespace brainspin
