#pragma once

#include <QWidget>
#include <functional>

#include "platform/surface.h"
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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Surface screen_;
};

// A transparent click area laid over the screen: a left click inside runs its command.
class HotSpot final : public QWidget {
 public:
  HotSpot(QWidget* parent, const QString& name, const QRect& area, std::function<void()> onClick);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::function<void()> onClick_;
};

}  // namespace brainspin
