// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <string_view>

#include "render/bmp_header.h"

namespace brainspin {

// The most common kind of bitmap, and the kind the game's own sheets are: uncompressed, 24 bits a
// pixel. It is decoded here, row by row, straight from the file's bytes, without a copy of them
// for Qt's reader to read from. `header` is what CheckBmpHeader found the file whole with. Any
// other kind of bitmap gives a null image (Qt's reader takes those).
QImage DecodePlain24(std::string_view file, const BmpHeader& header);

}  // namespace brainspin
