// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/round/question_panel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QRawFont>
#include <QTextLayout>

#include "app/round/panel_layout.h"
#include "platform/game_font.h"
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
  v.answers = {"Tom & Jerry  ", "A && B", "<i>x</i>", "Caf\xC3\xA9"};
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

// A screen reader names the panel by its category, caption and question, and describes it by the
// caption and the category; a question whose category has no name leaves the category out of
// both, with no empty "Category:".
TEST(QuestionPanel, DescribedForAssistiveTechnology) {
  PanelWindow w;
  QuestionPanel& p = *w.panel;
  const struct {
    const char* category;
    const char* name;
    const char* description;
  } cases[] = {
      {"Food & Drink", "Food & Drink. For 1,250 credits & more... Salt & <b>pepper</b>?",
       "For 1,250 credits & more... Category: Food & Drink"},
      {"   ", "For 1,250 credits & more... Salt & <b>pepper</b>?", "For 1,250 credits & more..."},
  };
  for (const auto& c : cases) {
    QuestionPanelView view = Asking();
    view.message = c.category;
    p.ShowPanel(view);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&p);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(a->text(QAccessible::Description).toStdString(), c.description);
  }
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

// A view of `rows` answers, each `answerLength` characters, and a question of `questionLength`.
QuestionPanelView Long(size_t questionLength, size_t rows, size_t answerLength) {
  QuestionPanelView v = Asking();
  const std::string words = "Ktory krol zalozyl Akademie Krakowska w roku tysiac trzysta sześćdziesiątym? ";
  v.question.clear();
  while (v.question.size() < questionLength) v.question += words;
  v.question.resize(questionLength);
  v.rows = static_cast<int16_t>(rows);
  for (size_t i = 0; i < kAnswerRows; ++i) {
    v.answers[i] =
        i < rows ? std::string(answerLength / 5, 'x') + std::string(answerLength - answerLength / 5, 'w') : "";
    if (i < rows) v.answers[i].replace(0, 1, std::to_string(i + 1));
    v.buttonShown[i] = i < rows;
    v.buttonEnabled[i] = i < rows;
    v.answerColor[i] = 15;
  }
  return v;
}

// Whether `label`'s text, wrapped as it is drawn, fits inside it.
bool Whole(const PanelLabel& label) {
  if (!label.wrapsAnywhere()) return true;
  return WrappedHeight(label.text(), label.font(), label.contentsRect().width()) <= label.contentsRect().height();
}

// A question that fits the classic layout keeps it exactly; one too long for it, or of five or six
// answers, grows the panel as far as it needs: every text whole, every row inside the screen and
// clear of the others and of OK. A little more than fits grows it downwards over the coin tray
// only; the longest texts widen it and take it up over the machine.
TEST(QuestionPanel, GrowsForLongTextsAndMoreRows) {
  const struct {
    const char* what;
    QuestionPanelView view;
    bool classic;
    bool belowBanner;
  } cases[] = {
      {"a classic question", Asking(), true, true},
      {"three short answers", Long(60, 3, 10), true, true},
      {"a question of five lines", Long(160, 4, 10), false, true},
      {"five short answers", Long(60, 5, 12), false, true},
      {"300 characters and six answers of 100", Long(300, 6, 100), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PanelWindow w;
    QuestionPanel& p = *w.panel;
    p.ShowPanel(c.view);
    EXPECT_EQ(p.layout().classic, c.classic);
    const QRect frame = p.geometry();
    if (c.classic) {
      EXPECT_EQ(frame, QRect(32, 243, 297, 185));
      EXPECT_EQ(p.labQuestion()->geometry(), QRect(8, 24, 281, 41));
      EXPECT_EQ(p.labAnswer(1)->geometry(), QRect(40, 88, 193, 17));
      EXPECT_FALSE(p.labAnswer(0)->wordWrap());
      continue;
    }
    EXPECT_TRUE(QRect(0, 0, 564, 527).contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_EQ(frame.top() == 243, c.belowBanner);
    EXPECT_TRUE(Whole(*p.labQuestion()));
    EXPECT_TRUE(Whole(*p.labMessage()));
    QRect above = p.labQuestion()->geometry();
    for (int row = 0; row < c.view.rows; ++row) {
      SCOPED_TRACE(row);
      const PanelLabel& answer = *p.labAnswer(row);
      EXPECT_TRUE(answer.isVisible());
      EXPECT_TRUE(p.AnswerButton(row)->isVisible());
      EXPECT_TRUE(Whole(answer));
      EXPECT_TRUE(p.rect().contains(answer.geometry()));
      EXPECT_GT(answer.geometry().top(), above.bottom());
      EXPECT_FALSE(answer.geometry().intersects(p.OkButton()->geometry()));
      above = answer.geometry();
    }
    EXPECT_GT(p.labMessage()->geometry().top(), above.bottom());
    EXPECT_TRUE(p.rect().contains(p.labMessage()->geometry()));
    for (int row = c.view.rows; row < kAnswerRows; ++row) EXPECT_FALSE(p.labAnswer(row)->isVisible()) << row;
    // Drawn twice as large, the same texts stay whole.
    p.SetScale(2);
    EXPECT_TRUE(Whole(*p.labQuestion()));
    EXPECT_TRUE(Whole(*p.labAnswer(c.view.rows - 1)));
    // The next question that fits takes the classic panel back.
    p.SetScale(1);
    p.ShowPanel(Asking());
    EXPECT_EQ(p.geometry(), QRect(32, 243, 297, 185));
    EXPECT_EQ(p.labAnswer(3)->geometry(), QRect(40, 136, 193, 17));
  }
}

// Keys 5 and 6 choose the fifth and sixth rows when the question has them, and assistive
// technology is offered every live row by its answer.
TEST(QuestionPanel, SixRowsByKeysAndNames) {
  PanelWindow w;
  QuestionPanel& p = *w.panel;
  p.ShowPanel(Long(40, 5, 8));
  w.Press(Qt::Key_6);
  EXPECT_TRUE(w.answers.empty());
  w.Press(Qt::Key_5);
  EXPECT_EQ(w.answers, (std::vector<int16_t>{4}));
  p.ShowPanel(Long(40, 6, 8));
  w.Press(Qt::Key_6);
  EXPECT_EQ(w.answers, (std::vector<int16_t>{4, 5}));
  // In reading order: the question, then all six answers.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&p);
  ASSERT_EQ(a->childCount(), 1 + 6);
  EXPECT_EQ(a->child(0)->role(), QAccessible::StaticText);
  EXPECT_EQ(a->child(6)->text(QAccessible::Name), QStringLiteral("6wwwwwww"));
}

// Greek, Cyrillic and Hebrew show in the game's own face; a script it lacks (Georgian, Armenian)
// falls back to the face the package recommends, never to empty boxes.
TEST(QuestionPanel, OtherScriptsFallBackToAFaceThatHasThem) {
  const struct {
    const char* text;
    bool ownFace;
  } cases[] = {{"\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC", true},
               {"\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", true},
               {"\xE1\x83\xA5\xE1\x83\x90\xE1\x83\xA0\xE1\x83\x97\xE1\x83\xA3\xE1\x83\x9A\xE1\x83\x98", false},
               {"\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA", true},
               {"\xD5\x80\xD5\xA1\xD5\xB5\xD5\xA5\xD6\x80\xD5\xA5\xD5\xB6", false}};
  PanelWindow w;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QuestionPanelView v = Asking();
    v.answers[0] = c.text;
    w.panel->ShowPanel(v);
    const PanelLabel& label = *w.panel->labAnswer(0);
    QTextLayout layout(label.text(), label.font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool own = true;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QString family = run.rawFont().familyName();
      own = own && family == GameFont(kPanelAnswerFont).family();
      if (family != GameFont(kPanelAnswerFont).family()) {
        EXPECT_EQ(family, QStringLiteral("DejaVu Sans"));
      }
      for (const quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << run.rawFont().familyName().toStdString();
    }
    EXPECT_EQ(own, c.ownFace);
  }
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
