// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/signal_pipe.h"

namespace brainspin {

class ScreenView;

// For the end-to-end tests, which compare what the display shows with what the game drew: with
// BRAINSPIN_TEST_PICTURES=DIR in the environment, each SIGUSR1 makes the game write, at one
// moment between two of its steps, into DIR as PNG files:
//   surface.png  the screen surface itself, in the game's own pixels;
//   machine.png  the same with the pictures over it (the lamp, the title, the hints): what the
//                window presents, scaled to its size;
//   shown.png    the screen as the window system holds it, read back from the display server
//                (only where a program can read its own window back: X);
//   drawn.png    the screen as a full repaint shows it: the surface presented at the display's
//                scale, with the pictures and the question panel over it. Written last, and each
//                file whole or not at all, so a test waits for this one.
// Without the variable nothing changes and SIGUSR1 keeps its usual meaning; in a build without the
// test hooks (state/model/test_hooks.h) none of this exists. Made once, after the
// main window exists.
class PictureRequests final : public QObject {
 public:
  explicit PictureRequests(ScreenView& screen);

 private:
  void WritePicture();

  ScreenView& screen_;
  QString directory_;
  std::unique_ptr<SignalPipe> requests_;
};

}  // namespace brainspin
