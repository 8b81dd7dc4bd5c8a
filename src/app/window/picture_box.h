// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace brainspin {

// A picture laid over the screen at a fixed place, taking the size of its picture: the lamp, the
// title, the Quick Help hints. Clicks pass through to the hot spots beneath.
class PictureBox final : public QWidget {
 public:
  PictureBox(QWidget* parent, const QString& name, const QPoint& at, QImage picture);
  const QImage& picture() const { return picture_; }
  // A new picture, shown at once: the lamp flash holds the thread, so no paint event would come.
  void ShowPictureNow(QImage picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace brainspin
