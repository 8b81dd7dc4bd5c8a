// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/screen_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/picture_presenter.h"
#include "render/machine_art.h"

namespace brainspin {

ScreenView::ScreenView(QWidget* parent) : QWidget(parent), screen_(kWidth, kHeight, kWindowBackground) {
  setFixedSize(kWidth, kHeight);
  // Every pixel comes from the surface; nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  screen_.TrackChanges();
}

void ScreenView::PresentDrawn() {
  const QRegion drawn = screen_.TakeChanges();
  if (!drawn.isEmpty()) repaint(PresentedArea(drawn, devicePixelRatioF()));
}

void ScreenView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  // One rectangle at a time, each the painter's only clip: a copy clipped to a plain rectangle is
  // a row copy, where a clip of several rectangles would make the paint engine split the copy
  // into spans (and hand large ones to worker threads).
  for (const QRect& dirty : event->region()) PresentPicture(painter, screen_.image(), dirty, ratio);
}

HotSpot::HotSpot(QWidget* parent, const QString& name, const QString& caption, const QRect& area,
                 std::function<void()> onClick)
    : QWidget(parent), onClick_(std::move(onClick)) {
  setObjectName(name);
  setAccessibleName(caption);
  setGeometry(area);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
}

void HotSpot::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  event->accept();
  onClick_();
}

void HotSpot::keyPressEvent(QKeyEvent* event) {
  // Other keys are the window's: Return spins and B bets whichever button has the keyboard.
  if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
    event->ignore();
    return;
  }
  event->accept();
  onClick_();
}

}  // namespace brainspin
