// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/machine_renderer.h"

#include <QCoreApplication>
#include <cmath>
#include <string>

#include "platform/game_font.h"
#include "platform/layout_rect.h"
#include "platform/palette.h"
#include "render/led_counter.h"
#include "render/machine_art.h"
#include "render/pay_table.h"
#include "render/symbol_art.h"
#include "state/model/machine_layout.h"
#include "state/rules/digit_groups.h"
#include "state/rules/player_settings.h"

namespace brainspin {
namespace {

constexpr int kShadowColor = 8;
constexpr int kRedColor = 12;
constexpr int kWhiteColor = 15;
constexpr int kCollectedPen = 3;

const FontSpec kBetLabelFont{18, true, false};
const FontSpec kSmallCaptionFont{10, true, false};
const FontSpec kLargeCaptionFont{24, true, false};
const FontSpec kPoolCaptionFont{24, true, true};

constexpr QRect kSpinsPatch = ToQRect(layout::kSpinsPatch);
// The spins caption is centred here, within the patch that erases it.
constexpr int kSpinsCentre = 400;

// Each caption stands at the place of the English one; its room runs to what follows it on the
// machine: the LED counters, the pay table's frame, the window's edge.
struct CaptionPlace {
  const char* text;  // a message of "Machine"
  int x;
  int y;
  const FontSpec* font;
  int room;
};
const CaptionPlace kCaptions[] = {
    //: Drawn on the machine left of the credits counter, in little room.
    {QT_TRANSLATE_NOOP("Machine", "Credits:"), 33, 52, &kSmallCaptionFont, layout::kCreditsCounter.x - 33},
    //: Drawn on the machine left of the wager counter, in little room.
    {QT_TRANSLATE_NOOP("Machine", "Wager:"), 212, 52, &kSmallCaptionFont, layout::kWagerCounter.x - 212},
    //: Drawn large above the pay table: what each winning line pays.
    {QT_TRANSLATE_NOOP("Machine", "Payoffs:"), 50, 242, &kLargeCaptionFont, 322 - 50},
    //: The first of two words drawn large above the bonus pool's counter ("Bonus Pool").
    {QT_TRANSLATE_NOOP("Machine", "Bonus"), 442, 145, &kPoolCaptionFont, layout::kScreenWidth - 442},
    //: The second of two words drawn large above the bonus pool's counter ("Bonus Pool").
    {QT_TRANSLATE_NOOP("Machine", "Pool"), 453, 175, &kPoolCaptionFont, layout::kScreenWidth - 453},
};

// Returns the left edge for text centred on `centre`, rounded to the nearest pixel rather than cut
// off: a 60 px text centred on 300 starts at 270.
int CentredX(double centre, const QString& text, const FontSpec& font) {
  return static_cast<int>(std::nearbyint(centre - TextWidth(text, font) / 2));
}

void DrawCounter(Surface& screen, const Graphics& graphics, const layout::Counter& place, float value) {
  DrawLedCells(screen, place.x, place.y, CounterCells(value, place.positions), graphics.Digits(),
               graphics.DigitsDash());
}

}  // namespace

QString SpinsCaption(int32_t spinCount) {
  //: Drawn at the top right of the machine; %1 is the number of spins, "1,234" in every language.
  return QCoreApplication::translate("Machine", "Spins: %1")
      .arg(QString::fromStdString(GroupThousands(std::to_string(spinCount < 0 ? 0 : spinCount))));
}

std::vector<MachineCaption> MachineCaptions() {
  std::vector<MachineCaption> captions;
  for (const CaptionPlace& place : kCaptions) {
    captions.push_back({QCoreApplication::translate("Machine", place.text), place.x, place.y, *place.font, place.room});
  }
  // The widest count the saved games hold; the patch that erases the caption bounds it on the left.
  const QString spins = SpinsCaption(999'999);
  const int room = 2 * (kSpinsCentre - kSpinsPatch.x());
  captions.push_back({spins, CentredX(kSpinsCentre, spins, kSmallCaptionFont), 2, kSmallCaptionFont, room});
  return captions;
}

MachineRenderer::MachineRenderer(GameState& state, Surface& screen, Graphics& graphics,
                                 std::function<void()> requestRepaint)
    : state_(state), screen_(screen), graphics_(graphics), requestRepaint_(std::move(requestRepaint)) {}

void MachineRenderer::DrawCounters() {
  DrawCounter(screen_, graphics_, layout::kCreditsCounter, state_.credits);
  DrawCounter(screen_, graphics_, layout::kWagerCounter, state_.wager);
  DrawCounter(screen_, graphics_, layout::kBonusCounter, state_.bonusPool);
  const ModeTables& tables = TablesFor(state_.gameMode);
  DrawPayValues(tables.firstShownRow, tables.lastShownRow, state_.wager);
}

void MachineRenderer::DrawPayValues(int16_t firstRow, int16_t lastRow, float wager) {
  // The namespace is spelled out because the member of the same name hides the free function here.
  brainspin::DrawPayValues(screen_, graphics_, state_, firstRow, lastRow, wager);
}

void MachineRenderer::DrawPayTable() { brainspin::DrawPayTable(screen_, graphics_, state_); }

void MachineRenderer::RefreshSpinsCaption() {
  // Text is drawn without a background of its own, so the old count has to be wiped before the new
  // one goes on.
  screen_.FillRect(kSpinsPatch.x(), kSpinsPatch.y(), kSpinsPatch.width(), kSpinsPatch.height(), kWindowBackground);
  DrawSpinsCaption();
}

void MachineRenderer::DrawSpinsCaption() {
  const QString caption = SpinsCaption(state_.spinCount);
  ShadowText(CentredX(kSpinsCentre, caption, kSmallCaptionFont), 2, 0, kWhiteColor, caption, kSmallCaptionFont);
}

void MachineRenderer::DrawCollection() {
  penWidth_ = kCollectedPen;
  constexpr int kIcon = layout::kCollectionIconSize;
  for (int symbol = 1; symbol <= kCategoryCount; ++symbol) {
    const auto [x, y] = layout::CollectionPlace(symbol);
    // Grey lines first wipe the ends of an old cross that stick out past the icon.
    screen_.Line(x, y, x + kIcon, y + kIcon, PaletteColor(kShadowColor), penWidth_);
    screen_.Line(x + kIcon, y, x, y + kIcon, PaletteColor(kShadowColor), penWidth_);
    DrawSymbolIcon(screen_, graphics_, symbol, x, y);
    if (state_.collected[static_cast<size_t>(symbol)] == 1) {
      screen_.Line(x, y, x + kIcon, y + kIcon, PaletteColor(kRedColor), penWidth_);
      screen_.Line(x + kIcon, y, x, y + kIcon, PaletteColor(kRedColor), penWidth_);
    }
  }
}

void MachineRenderer::DrawPayline() {
  // Half of the 132-row reel window, so the line crosses the middle of the reels. With reelTop 83
  // and reelLeft 55 it runs from (37, 149) to (330, 149).
  const int y = state_.reelTop + 66;
  screen_.Line(state_.reelLeft - 18, y, state_.reelLeft + 275, y, PaletteColor(kRedColor), penWidth_);
}

void MachineRenderer::ShadowText(int x, int y, int edgeColor, int faceColor, const QString& text,
                                 const FontSpec& font) {
  // Back to front: each pass partly covers the one before, so the face must come last. Nothing is
  // drawn at (x, y) itself; the face sits 1 px right and down of the position a caller gives.
  screen_.Text(x + 4, y + 4, text, font, PaletteColor(kShadowColor));
  screen_.Text(x + 2, y + 2, text, font, PaletteColor(edgeColor));
  screen_.Text(x + 1, y + 1, text, font, PaletteColor(faceColor));
}

void MachineRenderer::DrawMachine() {
  const bool trivia = state_.gameMode == GameMode::SlotAndTrivia;
  for (int reel = 0; reel < kReelCount; ++reel) {
    const ReelFrame& rest = state_.reelFrames[kRestFrame][static_cast<size_t>(reel)];
    const Surface& strip = trivia && reel == 2 ? graphics_.ThirdWheel() : graphics_.SlotWheel();
    screen_.Blt(rest.x, rest.y, 64, 132, strip, 0, rest.offset);
  }
  DrawPayline();
  DrawPayTable();
  const QString bet = QString::fromStdString(state_.betLabel);
  ShadowText(CentredX(300, bet, kBetLabelFont), 13, 0, state_.betLabelColor, bet, kBetLabelFont);
  for (const CaptionPlace& place : kCaptions) {
    ShadowText(place.x, place.y, 0, state_.captionColor, QCoreApplication::translate("Machine", place.text),
               *place.font);
  }
  DrawCollection();
  DrawCounters();
  screen_.Blt(layout::kLever.x, layout::kLever.y, layout::kLever.width, layout::kLever.height, graphics_.Lever(), 0, 0);
  DrawSpinsCaption();
}

void MachineRenderer::ClearToBackground() {
  // The fill comes first because the cabinet picture covers just the 345 x 522 px at the top left.
  screen_.Fill(kWindowBackground);
  screen_.Blt(0, 0, kCabinetWidth, kCabinetHeight, graphics_.Cabinet(), 0, 0);
}

void MachineRenderer::ClearAndDrawMachine() {
  ClearToBackground();
  DrawMachine();
}

void MachineRenderer::RepaintMachine() {
  ClearAndDrawMachine();
  // The callback may be empty, and calling an empty std::function throws.
  if (requestRepaint_) requestRepaint_();
}

void MachineRenderer::SelectDigitColor(int16_t index) {
  if (index >= kDigitColorCount || !SetDigitColorChoice(state_, index)) return;
  graphics_.UseDigitStrip(index);
  // Cleared first: anti-aliased captions drawn over themselves in another colour leave a fringe.
  ClearAndDrawMachine();
}

}  // namespace brainspin
