// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <optional>

#include "render/symbol_art.h"
#include "state/model/mode_tables.h"

namespace brainspin {

struct PreviewOptions {
  GameMode mode = GameMode::SlotAndTrivia;
  std::optional<SymbolSet> set;  // the game's own symbols when empty
  bool collectedSome = true;     // a few crosses on the collection
};

// The whole window at rest after start-up (500 credits, pool 100), with the lamp and the title
// picture laid over it as the window does.
QImage RenderMachinePreview(const PreviewOptions& options);

}  // namespace brainspin
