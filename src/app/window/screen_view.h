// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

#include "platform/surface.h"
#include "state/model/machine_layout.h"

namespace brainspin {

// The main window's drawing area: it shows the one persistent screen surface the game draws on,
// scaled to the display's device pixel ratio (platform/picture_presenter.h). Painting never draws
// the machine; it only presents what is already on the surface.
class ScreenView final : public QWidget {
 public:
  static constexpr int kWidth = layout::kScreenWidth;
  static constexpr int kHeight = layout::kScreenHeight;

  explicit ScreenView(QWidget* parent = nullptr);

  Surface& screen() { return screen_; }
  const Surface& screen() const { return screen_; }

  // Shows whatever was drawn on the screen since it was last shown, now, without waiting for the
  // event loop: a draw is seen as if it had gone straight onto the window, also when the game
  // holds the thread next (a sound played to its end, the lever pull, the lamp flash).
  void PresentDrawn();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Surface screen_;
};

// A transparent click area laid over the screen: a left click inside, or Space while it has the
// keyboard, runs its command. Assistive technology sees a button named `caption`
// (machine_accessibility.h).
class HotSpot final : public QWidget {
 public:
  HotSpot(QWidget* parent, const QString& name, const QString& caption, const QRect& area,
          std::function<void()> onClick);
  void Click() { onClick_(); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> onClick_;
};

}  // namespace brainspin
