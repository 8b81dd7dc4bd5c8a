// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/round/panel_layout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "platform/game_font.h"
#include "state/model/machine_layout.h"

namespace brainspin {
namespace {

// A grown panel keeps the classic margins: texts 8 pixels in, buttons at 16, answers at 40.
constexpr int kTextLeft = 8;
constexpr int kButtonLeft = 16;
constexpr int kAnswerLeft = 40;
constexpr int kQuestionTop = 24;
constexpr int kRowGap = 7;  // between one answer's last line and the next row, as 17 + 7 = 24
constexpr int kOkGap = 8;   // between the answers and the OK button's column
constexpr int kWidthStep = 32;

// The text as it takes room: trailing spaces (a classic field's padding) take none.
QString Shown(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
  return text.left(end);
}

// Whether the texts stand in the classic layout as they always have: the question within its
// three lines, each answer on its one line, the category on one.
bool FitsClassic(const PanelTexts& texts, qreal scale) {
  if (texts.rows > kClassicAnswerRows) return false;
  const QFontMetricsF question(GameFontAt(kPanelQuestionFont, scale));
  const QRectF wrapped = question.boundingRect(QRectF(0, 0, kClassicQuestion.width() * scale, 100'000),
                                               Qt::TextWordWrap, Shown(texts.question));
  if (wrapped.width() > kClassicQuestion.width() * scale || wrapped.height() > kClassicQuestion.height() * scale) {
    return false;
  }
  const QFontMetricsF answer(GameFontAt(kPanelAnswerFont, scale));
  for (int row = 0; row < kClassicAnswerRows; ++row) {
    if (answer.horizontalAdvance(Shown(texts.answers[static_cast<size_t>(row)])) > ClassicAnswer(row).width() * scale) {
      return false;
    }
  }
  const QFontMetricsF message(GameFontAt(kPanelMessageFont, scale));
  return message.horizontalAdvance(Shown(texts.message)) <= kClassicMessage.width() * scale;
}

// How tall `text` is in the machine's pixels when drawn `scale` times as large.
int Height(const QString& text, const FontSpec& font, int width, qreal scale) {
  return static_cast<int>(std::ceil(WrappedHeight(Shown(text), GameFontAt(font, scale), width * scale) / scale));
}

PanelLayout ClassicLayout() {
  PanelLayout layout;
  layout.classic = true;
  layout.frame = kClassicFrame;
  layout.question = kClassicQuestion;
  for (int row = 0; row < kAnswerRows; ++row) {
    // The classic panel has four rows; the two it does not have lie hidden below them.
    layout.buttons[static_cast<size_t>(row)] = ClassicButton(row);
    layout.answers[static_cast<size_t>(row)] = ClassicAnswer(row);
  }
  layout.ok = kClassicOk;
  layout.message = kClassicMessage;
  return layout;
}

// The grown layout `width` pixels wide: its controls, and in frame.height() how tall it is.
PanelLayout GrownLayout(const PanelTexts& texts, int width, qreal scale) {
  PanelLayout layout;
  layout.classic = false;
  const int textWidth = width - 2 * kTextLeft;
  const int questionHeight =
      std::max(ClassicAnswer(0).height(), Height(texts.question, kPanelQuestionFont, textWidth, scale));
  layout.question = {kTextLeft, kQuestionTop, textWidth, questionHeight};
  const int okLeft = width - kTextLeft - kClassicOk.width();
  const int answerWidth = okLeft - kOkGap - kAnswerLeft;
  const int rowsTop = kQuestionTop + questionHeight + kRowGap;
  int y = rowsTop;
  for (int row = 0; row < kAnswerRows; ++row) {
    const auto r = static_cast<size_t>(row);
    if (row >= texts.rows) {
      layout.buttons[r] = {kButtonLeft, y, ClassicButton(0).width(), ClassicButton(0).height()};
      layout.answers[r] = {kAnswerLeft, y, answerWidth, ClassicAnswer(0).height()};
      continue;
    }
    const int height =
        std::max(ClassicAnswer(0).height(), Height(texts.answers[r], kPanelAnswerFont, answerWidth, scale));
    layout.buttons[r] = {kButtonLeft, y, ClassicButton(0).width(), ClassicButton(0).height()};
    layout.answers[r] = {kAnswerLeft, y, answerWidth, height};
    y += height + kRowGap;
  }
  layout.ok = {okLeft, rowsTop, kClassicOk.width(), kClassicOk.height()};
  const int messageTop = std::max(y, layout.ok.bottom() + 1 + kRowGap);
  const int messageHeight =
      std::max(kClassicMessage.height(), Height(texts.message, kPanelMessageFont, textWidth, scale));
  layout.message = {kTextLeft, messageTop, textWidth, messageHeight};
  layout.frame = {0, 0, width, messageTop + messageHeight};
  return layout;
}

}  // namespace

qreal WrappedHeight(const QString& text, const QFont& font, qreal width) {
  QTextLayout lines(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  lines.setTextOption(option);
  lines.beginLayout();
  qreal height = 0;
  for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  lines.endLayout();
  return height;
}

PanelLayout LayOutPanel(const PanelTexts& texts, qreal scale) {
  if (FitsClassic(texts, scale)) return ClassicLayout();
  constexpr int kWidest = layout::kScreenWidth - 2 * kPanelMargin;
  constexpr int kScreenBottom = layout::kScreenHeight - kPanelMargin;
  // The narrowest panel that stays below the banner; failing that, the narrowest that fits the
  // screen's height; failing that (no text of a bank is that long), the widest.
  PanelLayout chosen = GrownLayout(texts, kWidest, scale);
  bool belowBanner = kClassicFrame.top() + chosen.frame.height() <= kScreenBottom;
  for (int width = kClassicFrame.width(); width < kWidest; width += kWidthStep) {
    const PanelLayout layout = GrownLayout(texts, width, scale);
    if (kClassicFrame.top() + layout.frame.height() <= kScreenBottom) {
      chosen = layout;
      belowBanner = true;
      break;
    }
  }
  if (!belowBanner) {
    for (int width = kClassicFrame.width(); width < kWidest; width += kWidthStep) {
      const PanelLayout layout = GrownLayout(texts, width, scale);
      if (layout.frame.height() <= kScreenBottom - kPanelMargin) {
        chosen = layout;
        break;
      }
    }
  }
  const int width = chosen.frame.width();
  const int height = std::min(chosen.frame.height(), kScreenBottom - kPanelMargin);
  const int left = std::min(kClassicFrame.left(), layout::kScreenWidth - kPanelMargin - width);
  const int top = std::max(kPanelMargin, std::min(kClassicFrame.top(), kScreenBottom - height));
  chosen.frame = {left, top, width, height};
  return chosen;
}

}  // namespace brainspin
