#include "render/graphics.h"

#include "render/machine_art.h"
#include "render/symbol_art.h"

namespace brainspin {
namespace {

constexpr int kStripHeight = 1980;
constexpr int kStartStrip = 2;  // green

}  // namespace

Graphics::Graphics()
    : grey_(10, 20, kCabinetGrey),
      banner_(65, 20, 0xFFFFFFFF),
      slotWheel_(64, kStripHeight, 0xFFFFFFFF),
      thirdWheel_(64, kStripHeight, 0xFFFFFFFF),
      cabinet_(DrawCabinet()),
      title_(DrawTitlePicture()),
      defaultLarge_(BuildSymbolSheet(SymbolSet::Default, kLargeCell)),
      defaultSmall_(BuildSymbolSheet(SymbolSet::Default, kSmallCell)) {
  handle_[0] = Surface(DrawLever());
  handle_[1] = Surface(101, 72, kWindowBackground);
  for (int k = 0; k < kDigitColorCount; ++k) {
    const DigitColors& colors = kDigitColors[static_cast<size_t>(k)];
    image1_[static_cast<size_t>(k)] = BuildDigitStrip(colors.bright, colors.dark);
    image1Dash_[static_cast<size_t>(k)] = BuildDashCell(colors.bright, colors.dark);
  }
  for (int k = 0; k < 3; ++k) image2_[static_cast<size_t>(k)] = Surface(DrawLamp(k));
  UseDigitStrip(kStartStrip);
  UseDefaultSheets();
}

void Graphics::UseDigitStrip(int index) {
  if (index < 0 || index >= kDigitColorCount) return;
  digits_ = image1_[static_cast<size_t>(index)];
  digitsDash_ = image1Dash_[static_cast<size_t>(index)];
}

void Graphics::UseDefaultSheets() {
  picture2_ = defaultLarge_;
  picture3_ = defaultSmall_;
  hasSmallSheet = true;
}

}  // namespace brainspin
