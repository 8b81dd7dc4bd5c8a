// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <array>

#include "platform/surface.h"
#include "trivia/question_round.h"

// Where the question panel Frame1 and its controls go for one question. A question whose texts
// fit the panel's classic layout (297 x 185 over the pay table, four rows of one line each) is
// shown in it exactly; a longer one, or one of five or six answers, gets a panel that wraps every
// text and grows over the cabinet as far as it needs and no further: first wider, staying below
// the banner, then taller over the machine above it.
namespace brainspin {

inline constexpr FontSpec kPanelQuestionFont{8.25, true, true};
inline constexpr FontSpec kPanelAnswerFont{8.25, true, false};
inline constexpr FontSpec kPanelMessageFont{13.5, true, false};
inline constexpr FontSpec kPanelCaptionFont{8.25, true, false};

// The classic layout, in the window's pixels and the frame's.
inline constexpr QRect kClassicFrame{32, 243, 297, 185};
inline constexpr QRect kClassicQuestion{8, 24, 281, 41};
inline constexpr QRect kClassicOk{232, 96, 57, 49};
inline constexpr QRect kClassicMessage{8, 152, 281, 33};
constexpr QRect ClassicButton(int row) { return {16, 64 + 24 * row, 17, 17}; }
constexpr QRect ClassicAnswer(int row) { return {40, 64 + 24 * row, row == 0 ? 249 : 193, 17}; }

// The margin the panel keeps from the screen's edges (the machine's screen, layout::kScreenWidth
// by layout::kScreenHeight, is what it may cover).
inline constexpr int kPanelMargin = 4;

struct PanelLayout {
  bool classic = true;  // the classic layout, each text on the lines it always had
  QRect frame;          // in the window; the others in the frame
  QRect question;
  std::array<QRect, kAnswerRows> buttons;
  std::array<QRect, kAnswerRows> answers;
  QRect ok;
  QRect message;
};

// The texts as the panel shows them.
struct PanelTexts {
  QString question;
  std::array<QString, kAnswerRows> answers;
  QString message;
  int rows = kClassicAnswerRows;  // the answer rows the question has
};

// The layout for texts drawn `scale` times the machine's pixels (the machine shown larger), in the
// machine's pixels: measured in the fonts of that size, whose lines may break otherwise.
PanelLayout LayOutPanel(const PanelTexts& texts, qreal scale);

// The height of `text` wrapped as a grown panel wraps it (at word boundaries, and inside a word
// too long for a line) to `width` pixels.
qreal WrappedHeight(const QString& text, const QFont& font, qreal width);

}  // namespace brainspin
