// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "platform/surface.h"

namespace brainspin {

// The game's one face, Liberation Sans as Debian's fonts-liberation2 installs it, so that text
// renders the same everywhere. Loaded on first use; sizes are points at 96 dots per inch.
const QFont& GameFont(const FontSpec& spec);
// The font of `spec` with its size scaled, for text laid out on a machine shown larger.
QFont GameFontAt(const FontSpec& spec, qreal scale);
const QFontMetricsF& GameFontMetrics(const FontSpec& spec);

// The width of `text` in pixels, as the game measures it before centring a caption.
double TextWidth(const QString& text, const FontSpec& spec);

}  // namespace brainspin
