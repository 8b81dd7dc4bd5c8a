#pragma once

#include <QRgb>

namespace brainspin {

// The sixteen classic display colours, by the palette index the game stores.
QRgb PaletteColor(int index);

}  // namespace brainspin
