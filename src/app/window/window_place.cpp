// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's place kept across runs: what the settings file keeps and how the window opens there.
#include "app/window/window_place.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/window/main_window.h"

namespace brainspin {
namespace {

// Wayland tells no program where its window is, nor lets one place it.
bool PositionKnown() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

std::optional<QRect> PlaceOnScreens(const QRect& saved, const QList<QRect>& screens, const QSize& least) {
  const QPoint grip(saved.x() + saved.width() / 2, saved.y());
  for (const QRect& screen : screens) {
    if (!screen.contains(grip)) continue;
    return QRect(saved.topLeft(), saved.size().boundedTo(screen.size()).expandedTo(least));
  }
  return std::nullopt;
}

WindowPlace BrainSpn::Place() const {
  WindowPlace place;
  place.maximized = isMaximized();
  place.fullScreen = isFullScreen();
  place.geometry = place.maximized || place.fullScreen ? normalGeometry() : geometry();
  place.positioned = PositionKnown();
  return place;
}

void BrainSpn::ShowAt(const std::optional<WindowPlace>& place) {
  if (place) {
    const QSize least = minimumSizeHint();
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
    const std::optional<QRect> there =
        place->positioned && PositionKnown() ? PlaceOnScreens(place->geometry, screens, least) : std::nullopt;
    if (there) {
      setGeometry(*there);
      // Where the player left it: not centred again once the window manager frames it.
      frameCentred_ = true;
    } else {
      const QScreen* here = QWidget::screen();
      const QSize room = here != nullptr ? here->availableGeometry().size() : place->geometry.size();
      resize(place->geometry.size().boundedTo(room).expandedTo(least));
      CentreOnScreen();
    }
  }
  if (place && place->fullScreen) {
    showFullScreen();
  } else if (place && place->maximized) {
    showMaximized();
  } else {
    show();
  }
}

}  // namespace brainspin
