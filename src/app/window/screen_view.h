#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/surface.h"
#include "platform/x11_window_copy.h"
#include "state/machine_layout.h"

namespace brainspin {

// The main window's drawing area: it shows the one persistent screen surface the game draws on,
// enlarged by a whole factor on high-density displays, without smoothing. Painting never draws
// the machine; it only presents what is already on the surface.
class ScreenView final : public QWidget {
 public:
  static constexpr int kWidth = layout::kScreenWidth;
  static constexpr int kHeight = layout::kScreenHeight;

  explicit ScreenView(QWidget* parent = nullptr);

  Surface& screen() { return screen_; }
  const Surface& screen() const { return screen_; }

  // The whole factor the surface is enlarged by for a device pixel ratio.
  static int PresentScale(double devicePixelRatio);

  // Shows this part of the surface now, without waiting for the event loop: straight into the
  // window where the window system allows it (the reel frames and the banner, dozens a second),
  // otherwise by an immediate repaint.
  void PresentNow(const QRegion& area);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The direct copier, made with the first present that can use it; null where there is none.
  X11WindowCopy* DirectCopy();

  Surface screen_;
  bool directCopyTried_ = false;
  std::unique_ptr<X11WindowCopy> directCopy_;
  // What went straight to the window since the toolkit last painted it. The toolkit keeps its own
  // picture of the window to answer exposures from; before it does, that part is painted afresh.
  QRegion copiedDirect_;
};

// A transparent click area laid over the screen: a left click inside runs its command.
// Assistive technology sees a button named `caption` (machine_accessibility.h).
class HotSpot final : public QWidget {
 public:
  HotSpot(QWidget* parent, const QString& name, const QString& caption, const QRect& area,
          std::function<void()> onClick);
  void Click() { onClick_(); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::function<void()> onClick_;
};

}  // namespace brainspin
