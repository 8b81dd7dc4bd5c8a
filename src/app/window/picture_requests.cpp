// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/picture_requests.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QPixmap>
#include <QWidget>
#include <csignal>
#include <cstdio>

namespace brainspin {
namespace {

constexpr char kPathVariable[] = "BRAINSPIN_TEST_PICTURE";

// The signal handler only writes a byte here; the event loop reads it and writes the picture.
int requestPipe[2] = {-1, -1};

extern "C" void OnPictureSignal(int /*signal*/) {
  const char byte = 1;
  // A full pipe already holds a request.
  [[maybe_unused]] const ssize_t written = ::write(requestPipe[1], &byte, 1);
}

}  // namespace

PictureRequests::PictureRequests(QWidget& screen)
    : screen_(screen), path_(qEnvironmentVariable(kPathVariable)) {
  if (path_.isEmpty() || ::pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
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
  // Written beside the path and renamed, so that a test never reads half a picture.
  const QString partial = path_ + QStringLiteral(".part");
  if (!screen_.grab().toImage().save(partial, "PNG")) {
    qWarning("brainspin: could not write the test picture %s", qPrintable(partial));
    return;
  }
  if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path_).constData()) != 0) {
    qWarning("brainspin: could not write the test picture %s", qPrintable(path_));
  }
}

}  // namespace brainspin
