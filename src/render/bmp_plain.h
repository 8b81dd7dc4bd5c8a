#pragma once

#include <QImage>
#include <string_view>

#include "render/bmp_header.h"

namespace brainspin {

// The most common kind of bitmap, and the kind the game's own sheets are: uncompressed, 24 bits a
// pixel. It is decoded here, row by row, so that loading a sheet does not have Qt look through its
// image plugins first. `header` is what CheckBmpHeader found the file whole with. Any other kind of
// bitmap gives a null image (Qt's reader takes those).
QImage DecodePlain24(std::string_view file, const BmpHeader& header);

}  // namespace brainspin
