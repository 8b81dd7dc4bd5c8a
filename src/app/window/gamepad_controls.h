// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "platform/gamepads.h"

class QWidget;

namespace brainspin {

class BrainSpn;
class QuestionPanel;

// What each press of a game controller does, by where the keyboard is, as in console games:
//   at the machine   A spins, X bets, Back switches Auto Play, Start opens the menu bar;
//   on a question    the D-pad (or the stick) moves between the answers, A chooses the one that
//                    has the keyboard, and once it is judged A or B presses OK;
//   in a menu        the D-pad moves, A chooses, B goes back, Start closes the menus;
//   in a window      (a message, a dialog, the manual) A presses the button that has the keyboard
//                    (or the window's own), B closes it, the D-pad moves between its parts or
//                    scrolls a text.
// Every press is the key a player would press there, so the machine's lock holds it as it holds
// the keys; nothing happens while no window of the game has the keyboard.
class GamepadControls {
 public:
  // `openPanel` gives the question panel while it is shown, and nothing otherwise.
  GamepadControls(BrainSpn& window, std::function<QuestionPanel*()> openPanel);
  void Press(PadButton button);

 private:
  void InMenu(QWidget& menu, PadButton button);
  void InWindow(QWidget& window, PadButton button);
  void OnQuestion(QuestionPanel& panel, PadButton button);
  void AtTheMachine(PadButton button);

  BrainSpn& window_;
  std::function<QuestionPanel*()> openPanel_;
};

}  // namespace brainspin
