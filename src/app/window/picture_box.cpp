// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/picture_box.h"

#include "app/window/screen_view.h"

namespace brainspin {

// Keeps the box's rectangle in the view matched to its picture's size, from registration in the
// constructor through each later replacement.
PictureBox::PictureBox(ScreenView& view, const QString& name, const QPoint& at, QImage picture)
    : QWidget(&view), view_(view), at_(at), picture_(std::move(picture)) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  view_.AddPicture(this);
  view_.LayOver(this, QRect(at_, picture_.size()));
}

void PictureBox::ShowPictureNow(QImage picture) {
  // Measured before picture_ is overwritten, as the old size is lost afterwards.
  const QRect before(at_, picture_.size());
  picture_ = std::move(picture);
  const QRect now(at_, picture_.size());
  view_.LayOver(this, now);
  // The union also covers what a smaller picture uncovers: going from 40x40 to 20x20 still
  // repaints 40x40.
  if (isVisible()) view_.RepaintMachineArea(before | now);
}

}  // namespace brainspin
