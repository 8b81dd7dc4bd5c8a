// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/picture_requests.h"

#include <fcntl.h>
#include <unistd.h>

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

// The signal handler only writes a byte here; the event loop reads it and writes the picture.
int requestPipe[2] = {-1, -1};

extern "C" void OnPictureSignal(int /*signal*/) {
  const char byte = 1;
  // A full pipe already holds a request.
  [[maybe_unused]] const ssize_t written = ::write(requestPipe[1], &byte, 1);
}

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
  if (directory_.isEmpty() || ::pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(requestPipe[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { WritePicture(); });
  struct sigaction action {};
  action.sa_handler = OnPictureSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &action, nullptr);
}

PictureRequests::~PictureRequests() {
  if (notifier_ == nullptr) return;
  signal(SIGUSR1, SIG_DFL);
  notifier_.reset();
  for (int& fd : requestPipe) {
    ::close(fd);
    fd = -1;
  }
}

void PictureRequests::WritePicture() {
  char bytes[64];
  while (::read(requestPipe[0], bytes, sizeof bytes) > 0) {
  }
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
