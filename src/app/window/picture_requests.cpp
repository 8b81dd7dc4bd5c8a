// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/picture_requests.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <csignal>
#include <cstdio>

#include "app/window/screen_view.h"

namespace brainspin {
namespace {

constexpr char kDirectoryVariable[] = "BRAINSPIN_TEST_PICTURES";

// Written beside its place and renamed, so that a test never reads half a picture.
void WriteWhole(const QImage& picture, const QString& path) {
  if (picture.isNull()) return;
  const QString partial = path + QStringLiteral(".part");
  if (!picture.save(partial, "PNG") ||
      std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
    qWarning("brainspin: could not write the test picture %s", qPrintable(path));
  }
}

}  // namespace

PictureRequests::PictureRequests(ScreenView& screen)
    : screen_(screen), directory_(qEnvironmentVariable(kDirectoryVariable)) {
  if (!directory_.isEmpty())
    requests_ = std::make_unique<SignalPipe>(std::initializer_list<int>{SIGUSR1}, [this] { WritePicture(); });
}

void PictureRequests::WritePicture() {
  // All three are taken before any is written: nothing of the game runs in between.
  QImage shown;
  if (screen_.internalWinId() != 0 && screen_.QWidget::screen() != nullptr) {
    shown = screen_.QWidget::screen()->grabWindow(screen_.internalWinId()).toImage();
  }
  const QImage surface = screen_.screen().image().copy();
  const QImage machine = screen_.ComposedPicture();
  const QImage drawn = screen_.grab().toImage();
  const QDir directory(directory_);
  WriteWhole(shown, directory.filePath(QStringLiteral("shown.png")));
  WriteWhole(surface, directory.filePath(QStringLiteral("surface.png")));
  WriteWhole(machine, directory.filePath(QStringLiteral("machine.png")));
  WriteWhole(drawn, directory.filePath(QStringLiteral("drawn.png")));
}

}  // namespace brainspin
