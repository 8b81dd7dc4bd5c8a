// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "app/round/panel_layout.h"
#include "platform/game_font.h"
#include "platform/surface.h"
#include "trivia/question_round.h"

namespace brainspin {

// A label of the panel: plain text, transparent, in a colour it paints itself. (A QPalette set on
// every round would make QWidget keep a copy each time.)
class PanelLabel final : public QLabel {
 public:
  explicit PanelLabel(QWidget* parent) : QLabel(parent) {}
  void SetTextColor(QColor color);
  QColor textColor() const { return color_; }
  // Wrapped as a grown panel wraps its texts: at word boundaries, and inside a word too long for a
  // line (the classic panel's labels keep Qt's word wrap, or none).
  void SetWrapsAnywhere(bool wraps);
  bool wrapsAnywhere() const { return wrapsAnywhere_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_ = Qt::black;
  bool wrapsAnywhere_ = false;
};

// A text of the panel as assistive technology reads it where the panel shows it (the question, the
// verdict), a stop of the keyboard once the question is answered. It paints nothing: the panel and
// its labels show the text.
class PanelReadout final : public QWidget {
 public:
  PanelReadout(QWidget* parent, const char* objectName);
  void SetText(const QString& text) { text_ = text; }
  const QString& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {}

 private:
  QString text_;
};

// Frame1: the question panel laid over the lower cabinet at (32, 243), 297 x 185, hidden except
// during a round; a question too long for it, or of more than four answers, grows it
// (app/round/panel_layout.h). It shows what the round tells it and reports the player's clicks
// and keys.
class QuestionPanel final : public QWidget, public QuestionPanelPort {
 public:
  // Where the panel lies on the machine, in the machine's pixels, for a question that fits it.
  static constexpr QRect kArea = kClassicFrame;

  explicit QuestionPanel(QWidget* parent = nullptr);
  // Lays out the panel's parts and text `scale` times their size, for a machine shown larger; the
  // panel's own place is its parent's to set.
  void SetScale(qreal scale);

  // What a click on an answer button (or keys 1 to 6) and on OK (or Return) run.
  void SetHandlers(std::function<void(int16_t)> onAnswer, std::function<void()> onOk);
  // What runs each time the panel goes away from over the machine.
  void SetOnHidden(std::function<void()> onHidden) { onHidden_ = std::move(onHidden); }
  // What places the panel over the machine when a question needs it elsewhere (its area in the
  // machine's pixels); without it the panel places itself.
  void SetOnArea(std::function<void(const QRect&)> onArea) { onArea_ = std::move(onArea); }
  // Where the panel lies now, in the machine's pixels, and how its parts are laid out.
  const PanelLayout& layout() const { return layout_; }

  void ShowPanel(const QuestionPanelView& view) override;
  void RepaintPanelNow() override;

  // Keys 1 to 6 choose a live answer row (Space the answer that has the keyboard); Return or Enter
  // presses OK once it shows, never an answer, since Return is also the key that spins; Up and
  // Down move the keyboard between the live buttons. True when the key was used. The main window
  // calls this first for keys it receives while the panel is open.
  bool HandleKey(int key);
  // Whether HandleKey would use the key now.
  bool TakesKey(int key) const;

  PanelLabel* labQuestion() const { return labQuestion_; }
  QPushButton* AnswerButton(int index) const { return answerButtons_.at(static_cast<size_t>(index)); }
  PanelLabel* labAnswer(int index) const { return labAnswer_.at(static_cast<size_t>(index)); }
  QPushButton* OkButton() const { return okButton_; }
  PanelLabel* labMessage() const { return labMessage_; }
  const QString& caption() const { return caption_; }
  // The type of the caption at the top of the frame.
  static FontSpec CaptionFont();
  PanelReadout* questionReadout() const { return questionReadout_; }
  PanelReadout* verdictReadout() const { return verdictReadout_; }
  // Where the keyboard stops in the panel now, top to bottom, in the order Tab and Down visit them:
  // the live answers while the question is asked; once it is answered, the question, the verdict
  // and OK, which still has the keyboard.
  std::vector<QWidget*> KeyboardStops() const;
  // What assistive technology finds in the panel now, in reading order: the question, the answers
  // shown, and once it is answered the verdict and OK.
  std::vector<QWidget*> ReadableParts() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab go round the live buttons while the panel is open.
  bool focusNextPrevChild(bool next) override;

 private:
  // A part of the panel over `area` of its pixels, with text in `font` (none for a button without
  // text); laid out again at each scale.
  struct Part {
    QWidget* widget;
    QRect area;
    const FontSpec* font;
  };
  void Lay(QWidget* part, const QRect& area, const FontSpec* font = nullptr);
  void LayPart(const Part& part) const;
  // Places the controls for the question shown: the classic layout, or a grown one.
  void LayOut();
  // The keyboard to the stop `step` places down (or up) from the one that has it.
  void MoveFocus(int step);
  // The panel as assistive technology reads it: named by its category, stake (or verdict) and
  // question, which a screen reader speaks as the keyboard enters the panel, before the answer
  // that has it.
  void DescribeForAssistiveTechnology();

  PanelLabel* labQuestion_ = nullptr;
  std::array<QPushButton*, kAnswerRows> answerButtons_{};
  std::array<PanelLabel*, kAnswerRows> labAnswer_{};
  QPushButton* okButton_ = nullptr;
  PanelLabel* labMessage_ = nullptr;
  PanelReadout* questionReadout_ = nullptr;
  PanelReadout* verdictReadout_ = nullptr;
  QString caption_;
  QuestionPanelView view_;
  std::function<void(int16_t)> onAnswer_;
  std::function<void()> onOk_;
  std::function<void()> onHidden_;
  std::function<void(const QRect&)> onArea_;
  std::vector<Part> parts_;
  qreal scale_ = 1;
  PanelLayout layout_;
};

}  // namespace brainspin
