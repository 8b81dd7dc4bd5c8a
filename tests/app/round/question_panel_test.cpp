// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/round/question_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "platform/palette.h"
#include "support/resident_memory.h"

namespace brainspin {
namespace {

QColor Palette(int index) { return QColor::fromRgb(PaletteColor(index)); }

QuestionPanelView Asking() {
  QuestionPanelView v;
  v.shown = true;
  v.caption = "For 1,250 credits & more...";
  v.background = 3;
  v.question = "Salt & <b>pepper</b>?" + std::string(51, ' ');
  v.answers = {"Tom & Jerry  ", "A && B", "<i>x</i>", "Caf\xE9"};
  v.answerColor = {15, 15, 15, 15};
  v.buttonShown = {true, true, true, true};
  v.buttonEnabled = {true, true, true, true};
  v.message = "Food & Drink";
  return v;
}

// A window holding the panel, shown offscreen.
struct PanelWindow {
  PanelWindow() {
    window.resize(564, 527);
    panel = new QuestionPanel(&window);
    panel->SetHandlers([this](int16_t i) { answers.push_back(i); }, [this] { ++oks; });
    window.show();
  }
  void Press(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(panel, &press);
  }
  QWidget window;
  QuestionPanel* panel = nullptr;
  std::vector<int16_t> answers;
  int oks = 0;
};

// The controls sit where the layout puts them, hidden until a question is asked.
TEST(QuestionPanel, Geometry) {
  PanelWindow w;
  QuestionPanel& p = *w.panel;
  EXPECT_EQ(p.objectName(), "Frame1");
  EXPECT_EQ(p.geometry(), QRect(32, 243, 297, 185));
  EXPECT_TRUE(p.isHidden());
  EXPECT_EQ(p.labQuestion()->geometry(), QRect(8, 24, 281, 41));
  EXPECT_TRUE(p.labQuestion()->wordWrap());
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.AnswerButton(i)->geometry(), QRect(16, 64 + 24 * i, 17, 17));
    EXPECT_TRUE(p.AnswerButton(i)->text().isEmpty());
    EXPECT_EQ(p.labAnswer(i)->geometry(), QRect(40, 64 + 24 * i, i == 0 ? 249 : 193, 17));
  }
  EXPECT_EQ(p.OkButton()->geometry(), QRect(232, 96, 57, 49));
  EXPECT_EQ(p.OkButton()->text(), "&OK");
  EXPECT_EQ(p.labMessage()->geometry(), QRect(8, 152, 281, 33));
  EXPECT_TRUE(p.labMessage()->alignment() & Qt::AlignHCenter);
  EXPECT_EQ(p.labQuestion()->font().pixelSize(), 11);  // 8.25 points at 96 dpi
  EXPECT_TRUE(p.labQuestion()->font().italic());
  EXPECT_TRUE(p.labQuestion()->font().bold());
  EXPECT_EQ(p.labMessage()->font().pixelSize(), 18);  // 13.5 points
}

// Bank text is shown unchanged as plain text, "&" and markup included; the colours follow the view.
TEST(QuestionPanel, PlainTextAndColours) {
  PanelWindow w;
  QuestionPanel& p = *w.panel;
  const QuestionPanelView view = Asking();
  p.ShowPanel(view);
  EXPECT_TRUE(p.isVisible());
  EXPECT_EQ(p.caption(), "For 1,250 credits & more...");
  EXPECT_EQ(p.labQuestion()->text(), QString::fromStdString(view.question));
  EXPECT_EQ(p.labQuestion()->textFormat(), Qt::PlainText);
  const char* shown[] = {"Tom & Jerry  ", "A && B", "<i>x</i>", "Caf\u00E9"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.labAnswer(i)->text(), QString::fromUtf8(shown[i]));
    EXPECT_EQ(p.labAnswer(i)->textFormat(), Qt::PlainText);
    EXPECT_EQ(p.labAnswer(i)->textColor(), Palette(15));
  }
  EXPECT_EQ(p.labMessage()->text(), "Food & Drink");
  EXPECT_EQ(p.labQuestion()->textColor(), Palette(14));
  EXPECT_FALSE(p.OkButton()->isVisible());

  // Judged: the frame's colour shows through the transparent labels; the caption is white.
  const struct { int16_t background; } cases[] = {{3}, {9}, {12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.background);
    QuestionPanelView judged = view;
    judged.background = c.background;
    judged.answerColor[1] = 14;
    judged.buttonEnabled.fill(false);
    judged.okShown = true;
    p.ShowPanel(judged);
    const QImage picture = p.grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(8, 100)), Palette(c.background));   // left of the buttons
    EXPECT_EQ(QColor(picture.pixel(270, 70)), Palette(c.background));  // behind the end of a label
    bool whiteCaption = false;
    for (int y = 0; y < 14; ++y) {
      for (int x = 8; x < 150; ++x) whiteCaption = whiteCaption || QColor(picture.pixel(x, y)) == Palette(15);
    }
    EXPECT_TRUE(whiteCaption);
    EXPECT_EQ(p.labAnswer(1)->textColor(), Palette(14));
    EXPECT_TRUE(p.OkButton()->isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(p.AnswerButton(i)->isEnabled());
  }
  QuestionPanelView closed = view;
  closed.shown = false;
  p.ShowPanel(closed);
  EXPECT_TRUE(p.isHidden());
}

// Keys 1 to 4 choose the live rows (only 1 and 2 for true/false); Return presses OK once judged;
// mouse clicks do the same; other keys go on to the window.
TEST(QuestionPanel, KeysAndClicks) {
  PanelWindow w;
  QuestionPanel& p = *w.panel;
  QuestionPanelView tf = Asking();
  tf.answers = {"True", "False", "", ""};
  tf.buttonShown = {true, true, false, false};
  p.ShowPanel(tf);
  for (int key : {Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_0, Qt::Key_Return}) w.Press(key);
  EXPECT_TRUE(w.answers.empty());
  EXPECT_EQ(w.oks, 0);
  w.Press(Qt::Key_2);
  EXPECT_EQ(w.answers, (std::vector<int16_t>{1}));

  p.ShowPanel(Asking());
  for (int key : {Qt::Key_1, Qt::Key_3, Qt::Key_4}) w.Press(key);
  p.AnswerButton(2)->click();
  EXPECT_EQ(w.answers, (std::vector<int16_t>{1, 0, 2, 3, 2}));

  QuestionPanelView judged = Asking();
  judged.buttonEnabled.fill(false);
  judged.okShown = true;
  p.ShowPanel(judged);
  w.Press(Qt::Key_1);
  EXPECT_EQ(w.answers.size(), 5u);
  w.Press(Qt::Key_Return);
  w.Press(Qt::Key_Enter);
  p.OkButton()->click();
  EXPECT_EQ(w.oks, 3);
  EXPECT_FALSE(p.HandleKey(Qt::Key_B));

  judged.shown = false;
  p.ShowPanel(judged);
  EXPECT_FALSE(p.HandleKey(Qt::Key_Return));
}

// Round after round (asked, judged right or wrong, closed) the panel keeps no memory of the ones
// before: resident memory after 10,000 rounds is within a few megabytes of what it was after 500.
TEST(QuestionPanel, MemoryStaysFlatOverManyRounds) {
  PanelWindow w;
  QuestionPanel& p = *w.panel;
  const auto round = [&](int n) {
    QuestionPanelView view = Asking();
    p.ShowPanel(view);
    view.background = n % 2 == 0 ? 9 : 12;
    view.answerColor[static_cast<size_t>(n % 4)] = 14;
    view.okShown = true;
    p.ShowPanel(view);
    p.RepaintPanelNow();
    view.shown = false;
    p.ShowPanel(view);
    if (n % 100 == 0) QCoreApplication::processEvents();
  };
  if (!testing::kResidentMemoryIsMeaningful) GTEST_SKIP() << "measured in the builds without AddressSanitizer";
  for (int n = 0; n < 500; ++n) round(n);
  const long warmed = testing::ResidentKb();
  ASSERT_GT(warmed, 0);
  for (int n = 0; n < 10000; ++n) round(n);
  EXPECT_LT(testing::ResidentKb() - warmed, 4096) << "kB grown over 10,000 rounds";
}

}  // namespace
}  // namespace brainspin
