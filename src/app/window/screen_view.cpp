// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/screen_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "app/window/picture_box.h"
#include "render/machine_art.h"

namespace brainspin {
namespace {

// The smoothing of a fractional scale reaches this far into a picture's neighbours.
constexpr int kSmoothingReach = 2;

constexpr QRect kMachine(0, 0, ScreenView::kWidth, ScreenView::kHeight);

}  // namespace

ScreenView::ScreenView(QWidget* parent) : QWidget(parent), screen_(kWidth, kHeight, kWindowBackground) {
  setMinimumSize(kWidth, kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Every pixel comes from the surface or is the grey around it; nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  screen_.TrackChanges();
  Place();
}

void ScreenView::LayOver(QWidget* child, const QRect& area, std::function<void(qreal)> scaled) {
  auto laid = std::find_if(laidOver_.begin(), laidOver_.end(), [child](const LaidOver& l) { return l.child == child; });
  if (laid == laidOver_.end()) {
    laidOver_.push_back({child, area, std::move(scaled)});
    laid = laidOver_.end() - 1;
  } else {
    laid->area = area;
    if (scaled) laid->scaled = std::move(scaled);
  }
  PlaceChild(*laid);
}

void ScreenView::AddPicture(PictureBox* box) { pictures_.push_back(box); }

void ScreenView::Place() {
  const qreal dpr = devicePixelRatioF();
  fit_ = FitPicture({kWidth, kHeight}, QSizeF(size()) * dpr, dpr);
  std::erase_if(laidOver_, [](const LaidOver& laid) { return laid.child.isNull(); });
  for (const LaidOver& laid : laidOver_) PlaceChild(laid);
}

void ScreenView::PlaceChild(const LaidOver& laid) const {
  if (laid.child.isNull()) return;
  if (laid.scaled) laid.scaled(Scale());
  laid.child->setGeometry(ToView(laid.area));
}

QRect ScreenView::ToView(const QRect& machineArea) const {
  const qreal dpr = devicePixelRatioF();
  const auto from = [&](int origin, int at) {
    return static_cast<int>(std::floor((origin + at * fit_.ratio) / dpr + 1e-6));
  };
  const auto to = [&](int origin, int at) {
    return static_cast<int>(std::ceil((origin + at * fit_.ratio) / dpr - 1e-6));
  };
  const int left = from(fit_.origin.x(), machineArea.left());
  const int top = from(fit_.origin.y(), machineArea.top());
  return QRect(QPoint(left, top), QPoint(to(fit_.origin.x(), machineArea.x() + machineArea.width()) - 1,
                                         to(fit_.origin.y(), machineArea.y() + machineArea.height()) - 1));
}

QRect ScreenView::ToMachine(const QRect& viewArea) const {
  const qreal dpr = devicePixelRatioF();
  const auto from = [&](int origin, int at) { return static_cast<int>(std::floor((at * dpr - origin) / fit_.ratio)); };
  const auto to = [&](int origin, int at) { return static_cast<int>(std::ceil((at * dpr - origin) / fit_.ratio)); };
  const QRect area(QPoint(from(fit_.origin.x(), viewArea.left()), from(fit_.origin.y(), viewArea.top())),
                   QPoint(to(fit_.origin.x(), viewArea.x() + viewArea.width()) - 1,
                          to(fit_.origin.y(), viewArea.y() + viewArea.height()) - 1));
  return area & kMachine;
}

QRegion ScreenView::ToView(const QRegion& changed) const {
  QRegion shown;
  for (const QRect& rect : PresentedArea(changed, fit_.ratio)) shown |= ToView(rect);
  if (IsWholeRatio(fit_.ratio) && IsWholeRatio(devicePixelRatioF())) return shown;
  // Where the machine is not shown at whole pixels of the view, the device pixels of a part may
  // start in the view pixel before or end in the one after.
  QRegion around;
  for (const QRect& rect : shown) around |= rect.adjusted(-1, -1, 1, 1);
  return around;
}

QRegion ScreenView::PresentDrawn() {
  const QRegion drawn = screen_.TakeChanges();
  if (!drawn.isEmpty()) repaint(ToView(drawn));
  return drawn;
}

void ScreenView::RepaintMachineArea(const QRect& area) { repaint(ToView(QRegion(area))); }

QImage ScreenView::ComposedPicture() const {
  QImage picture = screen_.image().copy();
  QPainter painter(&picture);
  for (const PictureBox* box : pictures_) {
    if (box->isVisibleTo(this)) painter.drawImage(box->at(), box->picture());
  }
  return picture;
}

void ScreenView::PresentArea(QPainter& painter, const QRect& machineArea) {
  const QRect area = machineArea & kMachine;
  if (area.isEmpty()) return;
  if (IsWholeRatio(fit_.ratio)) {
    // Square blocks mix no neighbours: each picture is shown over the screen as it lies.
    PresentPicture(painter, screen_.image(), area, fit_.ratio);
    for (const PictureBox* box : pictures_) {
      const QRect place(box->at(), box->picture().size());
      if (box->isVisibleTo(this) && place.intersects(area)) {
        PresentPicture(painter, box->picture(), area & place, fit_.ratio, box->at());
      }
    }
    return;
  }
  // The pictures near the area (as far as the smoothing reaches) go onto the screen itself for
  // the moment it is presented, what they cover kept aside and put back after: the screen and its
  // pictures are then presented as one picture, scaled exactly as a whole one is, and only the
  // small parts beneath the pictures are copied.
  const QRect reach = area.adjusted(-kSmoothingReach, -kSmoothingReach, kSmoothingReach, kSmoothingReach) & kMachine;
  std::vector<std::pair<QPoint, QImage>> beneath;
  QImage& screen = screen_.image();
  for (const PictureBox* box : pictures_) {
    const QRect place(box->at(), box->picture().size());
    if (!box->isVisibleTo(this) || !place.intersects(reach)) continue;
    beneath.emplace_back(box->at(), screen.copy(place));
    QPainter onScreen(&screen);
    onScreen.drawImage(box->at(), box->picture());
  }
  PresentPicture(painter, screen, area, fit_.ratio);
  for (auto kept = beneath.rbegin(); kept != beneath.rend(); ++kept) {
    QPainter onScreen(&screen);
    onScreen.setCompositionMode(QPainter::CompositionMode_Source);
    onScreen.drawImage(kept->first, kept->second);
  }
}

void ScreenView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal dpr = devicePixelRatioF();
  // The view's pixels wholly inside the machine; the grey of the window fills the rest.
  const QPointF start = QPointF(fit_.origin) / dpr;
  const QPointF end = (QPointF(fit_.origin) + QPointF(kWidth, kHeight) * fit_.ratio) / dpr;
  const QRect inside(
      QPoint(static_cast<int>(std::ceil(start.x() - 1e-6)), static_cast<int>(std::ceil(start.y() - 1e-6))),
      QPoint(static_cast<int>(std::floor(end.x() + 1e-6)) - 1, static_cast<int>(std::floor(end.y() + 1e-6)) - 1));
  for (const QRect& margin : event->region() - inside) painter.fillRect(margin, QColor::fromRgb(kWindowBackground));
  painter.translate(start);
  painter.scale(fit_.ratio / dpr, fit_.ratio / dpr);
  // One rectangle at a time, each the painter's only clip: a copy clipped to a plain rectangle is
  // a row copy, where a clip of several rectangles would make the paint engine split the copy
  // into spans (and hand large ones to worker threads).
  for (const QRect& dirty : event->region()) PresentArea(painter, ToMachine(dirty));
}

void ScreenView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Place();
}

void ScreenView::changeEvent(QEvent* event) {
  // Moved to a display of another scale: the same view size holds other device pixels.
  if (event->type() == QEvent::ScreenChangeInternal) Place();
  QWidget::changeEvent(event);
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
