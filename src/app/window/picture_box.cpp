// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/picture_box.h"

#include <QPainter>

#include "platform/picture_presenter.h"

namespace brainspin {

PictureBox::PictureBox(QWidget* parent, const QString& name, const QPoint& at, QImage picture)
    : QWidget(parent), picture_(std::move(picture)) {
  setObjectName(name);
  setGeometry(QRect(at, picture_.size()));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::ShowPictureNow(QImage picture) {
  picture_ = std::move(picture);
  resize(picture_.size());
  if (isVisible()) repaint();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PresentPicture(painter, picture_, rect(), devicePixelRatioF(), pos());
}

}  // namespace brainspin
