// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

class QWidget;

namespace brainspin {

// For the end-to-end tests, which compare what the window system shows with what the game drew:
// with BRAINSPIN_TEST_PICTURE=PATH in the environment, each SIGUSR1 makes the game write the
// picture of its screen (the screen surface with the pictures and the panel over it, presented at
// the display's scale) to PATH as PNG, whole or not at all. Without the variable nothing changes
// and SIGUSR1 keeps its usual meaning. Made once, after the main window exists.
class PictureRequests final : public QObject {
 public:
  explicit PictureRequests(QWidget& screen);
  ~PictureRequests() override;

 private:
  void WritePicture();

  QWidget& screen_;
  QString path_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace brainspin
