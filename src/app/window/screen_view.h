// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/picture_presenter.h"
#include "platform/surface.h"
#include "state/model/machine_layout.h"

namespace brainspin {

class PictureBox;

// The main window's drawing area: it shows the one persistent screen surface the game draws on,
// with the pictures laid over it (the lamp, the title, the hints), as large as the area allows
// with its proportions kept, centred on the window's grey (platform/picture_presenter.h). Painting
// never draws the machine; it only presents what is already on the surface.
//
// Everything laid over the machine (the pictures, the hot spots, the readouts, the question panel)
// is placed in the machine's own pixels and follows it as the view grows, shrinks or moves to a
// display of another scale.
class ScreenView final : public QWidget {
 public:
  static constexpr int kWidth = layout::kScreenWidth;
  static constexpr int kHeight = layout::kScreenHeight;

  explicit ScreenView(QWidget* parent = nullptr);

  Surface& screen() { return screen_; }
  const Surface& screen() const { return screen_; }

  // Shows whatever was drawn on the screen since it was last shown, now, without waiting for the
  // event loop: a draw is seen as if it had gone straight onto the window, also when the game
  // holds the thread next (a sound played to its end, the lever pull, the lamp flash). Gives what
  // was drawn, in the machine's pixels.
  QRegion PresentDrawn();

  // Lays `child`, a child of the view, over `area` of the machine: its geometry follows the
  // machine's place and size from now on. `scaled`, when given, is told each new scale (the
  // view's pixels per machine pixel), for a child that lays out its own parts.
  void LayOver(QWidget* child, const QRect& area, std::function<void(qreal)> scaled = {});
  // The same, over the place the child has now, given in the machine's pixels.
  void LayOver(QWidget* child) { LayOver(child, child->geometry()); }
  // A picture shown over the screen: presented with it, so that its edges blend with what lies
  // beside them as one picture does.
  void AddPicture(PictureBox* box);
  // Presents `area` of the machine again now (after a picture over it changed).
  void RepaintMachineArea(const QRect& area);

  // The screen with the pictures shown over it, in the machine's pixels: what the view presents.
  QImage ComposedPicture() const;
  // How the machine is shown now: device pixels per machine pixel, and where it starts.
  const PictureFit& fit() const { return fit_; }
  // The view's pixels of a place on the machine (the smallest whole rectangle holding it).
  QRect ToView(const QRect& machineArea) const;
  QSize sizeHint() const override { return {kWidth, kHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct LaidOver {
    QPointer<QWidget> child;
    QRect area;
    std::function<void(qreal)> scaled;
  };
  // The machine's place for the view's size and the display's ratio, and the children's with it.
  void Place();
  void PlaceChild(const LaidOver& laid) const;
  qreal Scale() const { return fit_.ratio / devicePixelRatioF(); }
  QPointF Origin() const { return QPointF(fit_.origin) / devicePixelRatioF(); }
  // What the view repaints when `changed` pixels of the machine change.
  QRegion ToView(const QRegion& changed) const;
  // The machine's pixels that the view's `area` shows.
  QRect ToMachine(const QRect& viewArea) const;
  void PresentArea(QPainter& painter, const QRect& machineArea);

  Surface screen_;
  PictureFit fit_;
  std::vector<LaidOver> laidOver_;
  std::vector<PictureBox*> pictures_;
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
