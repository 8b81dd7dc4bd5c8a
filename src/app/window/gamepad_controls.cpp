// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/gamepad_controls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <algorithm>
#include <vector>

#include "app/round/question_panel.h"
#include "app/window/main_window.h"

namespace brainspin {
namespace {

// A key pressed and let go on `target`, which hands it on to its parents as a real one.
void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (target == nullptr) return;
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QCoreApplication::sendEvent(target, &release);
}

int Arrow(PadButton direction) {
  switch (direction) {
    case PadButton::Up:
      return Qt::Key_Up;
    case PadButton::Down:
      return Qt::Key_Down;
    case PadButton::Left:
      return Qt::Key_Left;
    default:
      return Qt::Key_Right;
  }
}

bool IsDirection(PadButton button) {
  return button == PadButton::Up || button == PadButton::Down || button == PadButton::Left ||
         button == PadButton::Right;
}

}  // namespace

GamepadControls::GamepadControls(BrainSpn& window, std::function<QuestionPanel*()> openPanel)
    : window_(window), openPanel_(std::move(openPanel)) {}

void GamepadControls::Press(PadButton button) {
  QWidget* active = QApplication::activeWindow();
  if (active == nullptr || window_.closed()) return;
  if (QWidget* menu = QApplication::activePopupWidget()) {
    InMenu(*menu, button);
  } else if (active != &window_) {
    InWindow(*active, button);
  } else if (QuestionPanel* panel = openPanel_ ? openPanel_() : nullptr) {
    OnQuestion(*panel, button);
  } else {
    AtTheMachine(button);
  }
}

void GamepadControls::InMenu(QWidget& menu, PadButton button) {
  if (IsDirection(button)) {
    Key(&menu, Arrow(button));
  } else if (button == PadButton::A) {
    Key(&menu, Qt::Key_Return);
  } else if (button == PadButton::B) {
    Key(&menu, Qt::Key_Escape);
  } else if (button == PadButton::Start) {
    // Every menu closes, and the keyboard is back on the machine.
    while (QWidget* open = QApplication::activePopupWidget()) open->close();
    window_.FocusMachine();
  }
}

void GamepadControls::InWindow(QWidget& window, PadButton button) {
  QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
  const bool text = qobject_cast<QAbstractScrollArea*>(focus) != nullptr;
  switch (button) {
    case PadButton::A:
      // A button with the keyboard is pressed; otherwise the window's own button (Return).
      Key(focus, qobject_cast<QAbstractButton*>(focus) != nullptr ? Qt::Key_Space : Qt::Key_Return);
      break;
    case PadButton::B:
      Key(focus, Qt::Key_Escape);
      break;
    case PadButton::Up:
    case PadButton::Down:
      // Up and Down scroll a text or move in a list; elsewhere they go from part to part.
      if (text) {
        Key(focus, Arrow(button));
      } else {
        Key(focus, button == PadButton::Down ? Qt::Key_Tab : Qt::Key_Backtab,
            button == PadButton::Down ? Qt::NoModifier : Qt::ShiftModifier);
      }
      break;
    case PadButton::Left:
    case PadButton::Right:
      Key(focus, button == PadButton::Right ? Qt::Key_Tab : Qt::Key_Backtab,
          button == PadButton::Right ? Qt::NoModifier : Qt::ShiftModifier);
      break;
    default:
      break;
  }
}

void GamepadControls::OnQuestion(QuestionPanel& panel, PadButton button) {
  if (IsDirection(button)) {
    panel.HandleKey(button == PadButton::Up || button == PadButton::Left ? Qt::Key_Up : Qt::Key_Down);
  } else if (button == PadButton::A) {
    // The answer (or OK) that has the keyboard, which the panel gives its first answer as it opens;
    // with the keyboard elsewhere, OK once it shows, or else the first answer takes the keyboard.
    QWidget* focus = QApplication::focusWidget();
    const std::vector<QWidget*> stops = panel.KeyboardStops();
    if (qobject_cast<QPushButton*>(focus) != nullptr && std::find(stops.begin(), stops.end(), focus) != stops.end()) {
      Key(focus, Qt::Key_Space);
    } else if (!panel.HandleKey(Qt::Key_Return)) {
      panel.HandleKey(Qt::Key_Down);
    }
  } else if (button == PadButton::B) {
    panel.HandleKey(Qt::Key_Return);  // OK, once the answer is judged
  } else {
    AtTheMachine(button);
  }
}

void GamepadControls::AtTheMachine(PadButton button) {
  QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window_;
  switch (button) {
    case PadButton::A:
      Key(focus, Qt::Key_Return);
      break;
    case PadButton::X:
      Key(focus, Qt::Key_B);
      break;
    case PadButton::Back:
      // Auto Play is never locked: it can be switched off while the reels turn.
      window_.menus().mnuAuto->trigger();
      break;
    case PadButton::Start:
      for (QAction* top : window_.menuBar()->actions()) {
        if (top->isEnabled() && top->menu() != nullptr) {
          window_.menuBar()->setActiveAction(top);
          break;
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace brainspin
