// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/round/question_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "app/round/panel_layout.h"
#include "platform/game_font.h"
#include "platform/palette.h"
#include "state/files/shown_text.h"

namespace brainspin {
namespace {

constexpr FontSpec kButtonFont{8.25, true, false};
constexpr int16_t kCaptionColor = 15;
constexpr int16_t kQuestionColor = 14;
constexpr int16_t kMessageColor = 14;

// A bank's text (UTF-8) as the panel shows it: literally, each control character by its code.
QString FromBank(const std::string& utf8) { return QString::fromStdString(ShownText(utf8)); }

// Answer row `i` as the player reads it: the bank's text, or True and False in the player's language.
QString ShownAnswer(const QuestionPanelView& view, size_t i) {
  if (view.trueFalse && i < 2) {
    return i == 0 ? QCoreApplication::translate("QuestionPanel", "True")
                  : QCoreApplication::translate("QuestionPanel", "False");
  }
  return FromBank(view.answers[i]);
}

void SetTextColor(PanelLabel* label, int16_t paletteIndex) {
  label->SetTextColor(QColor::fromRgb(PaletteColor(paletteIndex)));
}

// A transparent label for text from the bank: shown exactly as stored, "&" and "<" included.
PanelLabel* BankLabel(QWidget* parent, const char* name, Qt::Alignment align) {
  auto* label = new PanelLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(align);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAutoFillBackground(false);
  return label;
}

// The panel as assistive technology reads it: a group named by its category, stake and question,
// whose children are what a player can read and use now (ReadableParts). The labels are not among
// them: each answer is its button's name, the question and the verdict are read where the panel
// shows them, and an answer slot a true/false question leaves empty is not there at all.
class PanelAccessible final : public QAccessibleWidget {
 public:
  explicit PanelAccessible(QuestionPanel* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}
  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    const std::vector<QWidget*> children = Children();
    const auto at = std::find(children.begin(), children.end(), child->object());
    return at == children.end() ? -1 : static_cast<int>(at - children.begin());
  }

 private:
  std::vector<QWidget*> Children() const { return static_cast<const QuestionPanel*>(widget())->ReadableParts(); }
};

// A text of the panel, read where it shows.
class ReadoutAccessible final : public QAccessibleWidget {
 public:
  explicit ReadoutAccessible(PanelReadout* readout) : QAccessibleWidget(readout, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const PanelReadout*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
  // Nothing to do but read it.
  QStringList actionNames() const override { return {}; }
};

QAccessibleInterface* PanelAccessibleFor(const QString& /*className*/, QObject* object) {
  if (auto* panel = dynamic_cast<QuestionPanel*>(object)) return new PanelAccessible(panel);
  if (auto* readout = dynamic_cast<PanelReadout*>(object)) return new ReadoutAccessible(readout);
  return nullptr;
}

// Where the caption runs along the top of a frame `width` wide, in the frame's pixels.
QRect CaptionArea(int width) {
  return {6, 0, width - 12, static_cast<int>(GameFontMetrics(kPanelCaptionFont).height()) + 1};
}

}  // namespace

PanelReadout::PanelReadout(QWidget* parent, const char* objectName) : QWidget(parent) {
  setObjectName(QString::fromLatin1(objectName));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void PanelLabel::SetTextColor(QColor color) {
  // ShowPanel sets each answer's colour on every call; leaving early here avoids a repaint when
  // nothing changed.
  if (color == color_) return;
  color_ = color;
  update();
}

void PanelLabel::SetWrapsAnywhere(bool wraps) {
  if (wraps == wrapsAnywhere_) return;
  wrapsAnywhere_ = wraps;
  update();
}

void PanelLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(color_);
  if (!wrapsAnywhere_) {
    // No mnemonic flag: "&" shows as it is.
    int flags = static_cast<int>(alignment());
    if (wordWrap()) flags |= Qt::TextWordWrap;
    painter.drawText(contentsRect(), flags, text());
    return;
  }
  // Line by line as WrappedHeight measures them, a word longer than a line broken inside.
  QTextLayout lines(text(), font());
  QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  lines.setTextOption(option);
  lines.beginLayout();
  qreal y = 0;
  for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
    line.setLineWidth(contentsRect().width());
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  lines.endLayout();
  lines.draw(&painter, contentsRect().topLeft());
}

QuestionPanel::QuestionPanel(QWidget* parent) : QWidget(parent) {
  // Before the panel's first accessible interface is asked for.
  static const bool installed = [] {
    QAccessible::installFactory(PanelAccessibleFor);
    return true;
  }();
  static_cast<void>(installed);
  setObjectName(QStringLiteral("Frame1"));
  setGeometry(kArea);
  layout_ = LayOutPanel(PanelTexts{}, 1);
  // The frame's colour is painted, not set as a palette on every show.
  setAttribute(Qt::WA_OpaquePaintEvent);

  labQuestion_ = BankLabel(this, "labQuestion", Qt::AlignLeft | Qt::AlignTop);
  Lay(labQuestion_, kClassicQuestion, &kPanelQuestionFont);
  labQuestion_->setWordWrap(true);
  SetTextColor(labQuestion_, kQuestionColor);
  for (int i = 0; i < kAnswerRows; ++i) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("Command1_%1").arg(i));
    Lay(button, ClassicButton(i));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAccessibleDescription(
        QCoreApplication::translate("QuestionPanel", "Answer %1; the key %1 chooses it").arg(i + 1));
    connect(button, &QPushButton::clicked, this, [this, i] {
      if (onAnswer_) onAnswer_(static_cast<int16_t>(i));
    });
    answerButtons_[static_cast<size_t>(i)] = button;
    auto* label = BankLabel(this, "labAnswer", Qt::AlignLeft | Qt::AlignTop);
    Lay(label, ClassicAnswer(i), &kPanelAnswerFont);
    label->setObjectName(QStringLiteral("labAnswer_%1").arg(i));
    labAnswer_[static_cast<size_t>(i)] = label;
  }
  //: The button that closes an answered question; the Return key does the same.
  okButton_ = new QPushButton(QCoreApplication::translate("QuestionPanel", "&OK"), this);
  okButton_->setObjectName(QStringLiteral("Command2"));
  okButton_->setAccessibleName(QCoreApplication::translate("QuestionPanel", "OK"));
  Lay(okButton_, kClassicOk, &kButtonFont);
  okButton_->setFocusPolicy(Qt::StrongFocus);
  okButton_->setAccessibleDescription(
      QCoreApplication::translate("QuestionPanel", "Closes the question; the Return key does the same"));
  connect(okButton_, &QPushButton::clicked, this, [this] {
    if (onOk_) onOk_();
  });
  labMessage_ = BankLabel(this, "labMessage", Qt::AlignHCenter | Qt::AlignTop);
  Lay(labMessage_, kClassicMessage, &kPanelMessageFont);
  SetTextColor(labMessage_, kMessageColor);
  // What assistive technology reads over the question and over the caption, where the verdict is.
  questionReadout_ = new PanelReadout(this, "questionReadout");
  Lay(questionReadout_, kClassicQuestion);
  verdictReadout_ = new PanelReadout(this, "verdictReadout");
  Lay(verdictReadout_, CaptionArea(layout_.frame.width()));

  QuestionPanelView closed;
  closed.answerColor.fill(kAnswerPlain);
  ShowPanel(closed);
}

void QuestionPanel::Lay(QWidget* part, const QRect& area, const FontSpec* font) {
  parts_.push_back({part, area, font});
  LayPart(parts_.back());
}

void QuestionPanel::LayPart(const Part& part) const {
  const auto at = [this](int v) { return static_cast<int>(std::lround(v * scale_)); };
  const QRect& a = part.area;
  part.widget->setGeometry(
      QRect(QPoint(at(a.left()), at(a.top())), QPoint(at(a.x() + a.width()) - 1, at(a.y() + a.height()) - 1)));
  if (part.font != nullptr) part.widget->setFont(GameFontAt(*part.font, scale_));
}

void QuestionPanel::SetScale(qreal scale) {
  if (scale == scale_) return;
  scale_ = scale;
  if (view_.shown) {
    LayOut();
  } else {
    for (const Part& part : parts_) LayPart(part);
  }
  update();
}

void QuestionPanel::LayOut() {
  PanelTexts texts;
  texts.question = labQuestion_->text();
  for (size_t i = 0; i < kAnswerRows; ++i) texts.answers[i] = labAnswer_[i]->text();
  texts.message = labMessage_->text();
  texts.rows = view_.rows;
  layout_ = LayOutPanel(texts, scale_);
  const auto area = [this](const QWidget* widget) -> QRect& {
    return std::find_if(parts_.begin(), parts_.end(), [widget](const Part& p) { return p.widget == widget; })->area;
  };
  area(labQuestion_) = layout_.question;
  for (size_t i = 0; i < kAnswerRows; ++i) {
    area(answerButtons_[i]) = layout_.buttons[i];
    area(labAnswer_[i]) = layout_.answers[i];
    // The classic layout keeps each label's wrapping as it always was: the question's, no other.
    labAnswer_[i]->setWordWrap(!layout_.classic);
    labAnswer_[i]->SetWrapsAnywhere(!layout_.classic);
  }
  area(okButton_) = layout_.ok;
  area(labMessage_) = layout_.message;
  area(questionReadout_) = layout_.question;
  area(verdictReadout_) = CaptionArea(layout_.frame.width());
  for (PanelLabel* label : {labQuestion_, labMessage_}) label->SetWrapsAnywhere(!layout_.classic);
  labMessage_->setWordWrap(!layout_.classic);
  for (const Part& part : parts_) LayPart(part);
  if (onArea_) {
    onArea_(layout_.frame);
  } else {
    setGeometry(layout_.frame);
  }
}

void QuestionPanel::SetHandlers(std::function<void(int16_t)> onAnswer, std::function<void()> onOk) {
  onAnswer_ = std::move(onAnswer);
  onOk_ = std::move(onOk);
}

void QuestionPanel::ShowPanel(const QuestionPanelView& view) {
  const bool newTexts = view.question != view_.question || view.answers != view_.answers ||
                        view.message != view_.message || view.rows != view_.rows;
  view_ = view;
  caption_ = QString::fromStdString(view.caption);
  labQuestion_->setText(FromBank(view.question));
  labMessage_->setText(FromBank(view.message));
  for (size_t i = 0; i < kAnswerRows; ++i) labAnswer_[i]->setText(ShownAnswer(view, i));
  if (view.shown && (newTexts || isHidden())) LayOut();
  const bool wasHidden = isHidden();
  // The keyboard moves straight to where it goes next, never by way of a button on its way out
  // (which a screen reader would name): to OK as it shows, before the answers are disabled, and
  // out of the panel before it hides, whose owner then gives the keyboard back to the machine.
  if (QWidget* focus = QApplication::focusWidget();
      !view.shown && !wasHidden && focus != nullptr && isAncestorOf(focus)) {
    focus->clearFocus();
  }
  const bool okWasHidden = okButton_->isHidden();
  okButton_->setVisible(view.okShown);
  if (view.shown && view.okShown && okWasHidden && !wasHidden) okButton_->setFocus(Qt::OtherFocusReason);
  for (size_t i = 0; i < kAnswerRows; ++i) {
    answerButtons_[i]->setVisible(view.buttonShown[i]);
    answerButtons_[i]->setEnabled(view.buttonEnabled[i]);
    labAnswer_[i]->setVisible(static_cast<int>(i) < view.rows);
    SetTextColor(labAnswer_[i], view.answerColor[i]);
    // The button has no text of its own: assistive technology names it by its answer.
    answerButtons_[i]->setAccessibleName(labAnswer_[i]->text().trimmed());
  }
  DescribeForAssistiveTechnology();
  setVisible(view.shown);
  if (view.shown && wasHidden) {
    raise();
    // A new question: the keyboard on its first answer (or on OK, should it show already).
    if (view.okShown) {
      okButton_->setFocus(Qt::OtherFocusReason);
    } else if (const std::vector<QWidget*> stops = KeyboardStops(); !stops.empty()) {
      stops.front()->setFocus(Qt::OtherFocusReason);
    }
  }
  update();
  if (!view.shown && !wasHidden && onHidden_) onHidden_();
}

void QuestionPanel::DescribeForAssistiveTechnology() {
  const QString question = labQuestion_->text().trimmed();
  const QString category = labMessage_->text().trimmed();
  //: The question panel as a screen reader names it: the category, the panel's caption ("For 5
  //: credits..." or the verdict) and the question.
  setAccessibleName(category.isEmpty()
                        ? QStringLiteral("%1 %2").arg(caption_, question)
                        : QCoreApplication::translate("QuestionPanel", "%1. %2 %3").arg(category, caption_, question));
  QString description = caption_;
  if (!category.isEmpty()) {
    description = QCoreApplication::translate("QuestionPanel", "%1 Category: %2").arg(description, category);
  }
  setAccessibleDescription(description);
  questionReadout_->SetText(question);
  verdictReadout_->SetText(caption_);
}

// repaint() draws before it returns, where update() would wait for the event loop.
void QuestionPanel::RepaintPanelNow() { repaint(); }

std::vector<QWidget*> QuestionPanel::KeyboardStops() const {
  std::vector<QWidget*> stops;
  if (view_.okShown) return {questionReadout_, verdictReadout_, okButton_};
  for (size_t i = 0; i < kAnswerRows; ++i) {
    if (view_.buttonShown[i] && view_.buttonEnabled[i]) stops.push_back(answerButtons_[i]);
  }
  return stops;
}

std::vector<QWidget*> QuestionPanel::ReadableParts() const {
  std::vector<QWidget*> parts{questionReadout_};
  for (size_t i = 0; i < kAnswerRows; ++i) {
    if (!answerButtons_[i]->isHidden()) parts.push_back(answerButtons_[i]);
  }
  if (!okButton_->isHidden()) {
    parts.push_back(verdictReadout_);
    parts.push_back(okButton_);
  }
  return parts;
}

bool QuestionPanel::TakesKey(int key) const {
  if (!view_.shown || isHidden()) return false;
  if (key >= Qt::Key_1 && key < Qt::Key_1 + kAnswerRows) {
    const auto row = static_cast<size_t>(key - Qt::Key_1);
    return view_.buttonShown[row] && view_.buttonEnabled[row];
  }
  if (key == Qt::Key_Up || key == Qt::Key_Down) return !KeyboardStops().empty();
  return (key == Qt::Key_Return || key == Qt::Key_Enter) && view_.okShown;
}

bool QuestionPanel::HandleKey(int key) {
  if (!TakesKey(key)) return false;
  if (key >= Qt::Key_1 && key < Qt::Key_1 + kAnswerRows) {
    answerButtons_[static_cast<size_t>(key - Qt::Key_1)]->click();
  } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
    MoveFocus(key == Qt::Key_Down ? 1 : -1);
  } else {
    okButton_->click();
  }
  return true;
}

void QuestionPanel::MoveFocus(int step) {
  const std::vector<QWidget*> stops = KeyboardStops();
  if (stops.empty()) return;
  const auto count = static_cast<int>(stops.size());
  const auto at = std::find_if(stops.begin(), stops.end(), [](const QWidget* w) { return w->hasFocus(); });
  // From outside the panel the first step lands on the first stop (or the last, going up).
  const int from = at == stops.end() ? (step > 0 ? -1 : count) : static_cast<int>(at - stops.begin());
  const int to = ((from + step) % count + count) % count;
  stops[static_cast<size_t>(to)]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool QuestionPanel::focusNextPrevChild(bool next) {
  if (!view_.shown || isHidden() || KeyboardStops().empty()) return QWidget::focusNextPrevChild(next);
  MoveFocus(next ? 1 : -1);
  return true;
}

FontSpec QuestionPanel::CaptionFont() { return kPanelCaptionFont; }

void QuestionPanel::paintEvent(QPaintEvent* /*event*/) {
  // The frame's etched border runs through the middle of its caption, which sits at the top left
  // on the frame's own colour.
  QPainter painter(this);
  const QColor background = QColor::fromRgb(PaletteColor(view_.background));
  painter.fillRect(rect(), background);
  // Drawn in the panel's own pixels, as large as the machine is shown.
  painter.scale(scale_, scale_);
  const int width = layout_.frame.width();
  const int height = layout_.frame.height();
  const QFontMetricsF& metrics = GameFontMetrics(kPanelCaptionFont);
  const int mid = static_cast<int>(metrics.height() / 2);
  painter.setPen(QColor::fromRgb(PaletteColor(8)));
  painter.drawRect(0, mid, width - 2, height - mid - 2);
  painter.setPen(QColor::fromRgb(PaletteColor(15)));
  painter.drawRect(1, mid + 1, width - 2, height - mid - 2);
  if (caption_.isEmpty()) return;
  const int textWidth = static_cast<int>(metrics.horizontalAdvance(caption_)) + 1;
  painter.fillRect(6, 0, textWidth + 4, static_cast<int>(metrics.height()) + 1, background);
  painter.setFont(GameFont(kPanelCaptionFont));
  painter.setPen(QColor::fromRgb(PaletteColor(kCaptionColor)));
  // drawText with a point shows "&" as it is; no mnemonic is made of it.
  painter.drawText(QPointF(8, metrics.ascent()), caption_);
}

void QuestionPanel::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(event->key())) {
    event->accept();
  } else {
    // Other keys belong to the main window.
    event->ignore();
  }
}

}  // namespace brainspin
