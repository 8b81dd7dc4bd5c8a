#include "app/window/screen_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>

#include "render/machine_art.h"

namespace brainspin {

ScreenView::ScreenView(QWidget* parent) : QWidget(parent), screen_(kWidth, kHeight, kWindowBackground) {
  setFixedSize(kWidth, kHeight);
  // Every pixel comes from the surface; nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int ScreenView::PresentScale(double devicePixelRatio) {
  const int scale = static_cast<int>(std::floor(devicePixelRatio));
  return scale < 1 ? 1 : scale;
}

void ScreenView::PresentNow(const QRegion& area) {
  X11WindowCopy* direct = DirectCopy();
  if (direct == nullptr) {
    repaint(area);
    return;
  }
  // The pictures over the screen (the lamp, the hints, the title) stay on top.
  QRegion shown = area;
  for (QObject* child : children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget != nullptr && widget->isVisible() && widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
      shown -= widget->geometry();
    }
  }
  if (!direct->Copy(screen_.image(), shown)) {
    repaint(area);
    return;
  }
  copiedDirect_ |= area;
}

X11WindowCopy* ScreenView::DirectCopy() {
  // An enlarged screen is the paint event's work.
  if (PresentScale(devicePixelRatioF()) != 1 || !testAttribute(Qt::WA_NativeWindow)) return nullptr;
  if (!directCopyTried_) {
    directCopyTried_ = true;
    directCopy_ = X11WindowCopy::Open(winId());
    if (directCopy_ != nullptr) windowHandle()->installEventFilter(this);
  }
  return directCopy_.get();
}

bool ScreenView::eventFilter(QObject* watched, QEvent* event) {
  // Marked for painting before the toolkit answers the exposure, so that it paints the screen
  // as it is rather than showing its own older copy.
  if (event->type() == QEvent::Expose && watched == windowHandle() && !copiedDirect_.isEmpty()) {
    update(copiedDirect_);
    copiedDirect_ = QRegion();
  }
  return QWidget::eventFilter(watched, event);
}

void ScreenView::paintEvent(QPaintEvent* event) {
  copiedDirect_ -= event->region();
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const int scale = PresentScale(devicePixelRatioF());
  // One rectangle at a time, each the painter's only clip: a copy clipped to a plain rectangle is
  // a row copy, where a clip of several rectangles would make the paint engine split the copy
  // into spans (and hand large ones to worker threads).
  for (const QRect& dirty : event->region()) {
    painter.setClipRect(dirty);
    if (scale == 1) {
      painter.drawImage(dirty.topLeft(), screen_.image(), dirty);
      continue;
    }
    // Each surface pixel becomes a scale x scale block of device pixels.
    QImage enlarged =
        screen_.image().copy(dirty).scaled(dirty.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(scale);
    painter.drawImage(dirty.topLeft(), enlarged);
  }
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

}  // namespace brainspin
