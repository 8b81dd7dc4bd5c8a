// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace brainspin {

class ScreenView;

// A picture laid over the screen at a fixed place, taking the size of its picture: the lamp, the
// title, the Quick Help hints. The view presents it with the screen (ScreenView::AddPicture), so
// that it is scaled and placed exactly as the machine around it; the box itself is transparent,
// and clicks pass through to the hot spots beneath.
class PictureBox final : public QWidget {
 public:
  PictureBox(ScreenView& view, const QString& name, const QPoint& at, QImage picture);
  const QImage& picture() const { return picture_; }
  // Where the picture lies, in the machine's pixels.
  QPoint at() const { return at_; }
  // A new picture, shown at once: the lamp flash holds the thread, so no paint event would come.
  void ShowPictureNow(QImage picture);

 private:
  ScreenView& view_;
  QPoint at_;
  QImage picture_;
};

}  // namespace brainspin
