/*
 * Shows a trivia question with its answer rows, OK button and message, and passes the player's
 * choices to two handlers. ShowPanel stores the whole view and pushes it into the child widgets;
 * painting and key handling later read that stored view, so a key works just when its button is
 * live. Keys are turned into button clicks, which gives mouse and keyboard one path to the
 * handlers. The panel keeps the keyboard focus itself while open, and keys it doesn't use are left
 * to its parent.
 */
#include "app/round/question_panel.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/game_font.h"
#include "platform/palette.h"
#include "state/cp1252.h"

namespace brainspin {
namespace {

constexpr FontSpec kCaptionFont{8.25, true, false};
constexpr FontSpec kQuestionFont{8.25, true, true};
constexpr FontSpec kAnswerFont{8.25, true, false};
constexpr FontSpec kMessageFont{13.5, true, false};
constexpr FontSpec kButtonFont{8.25, true, false};
constexpr int16_t kCaptionColor = 15;
constexpr int16_t kQuestionColor = 14;
constexpr int16_t kMessageColor = 14;

QString FromBank(const std::string& bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }

void SetTextColor(PanelLabel* label, int16_t paletteIndex) {
  label->SetTextColor(QColor::fromRgb(PaletteColor(paletteIndex)));
}

// A transparent label for text from the bank: shown exactly as stored, "&" and "<" included.
PanelLabel* BankLabel(QWidget* parent, const char* name, const QRect& where, const FontSpec& font,
                      Qt::Alignment align) {
  auto* label = new PanelLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(where);
  label->setTextFormat(Qt::PlainText);
  label->setFont(GameFont(font));
  label->setAlignment(align);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAutoFillBackground(false);
  return label;
}

}  // namespace

void PanelLabel::SetTextColor(QColor color) {
  // ShowPanel sets each answer's colour on every call; leaving early here avoids a repaint when
  // nothing changed.
  if (color == color_) return;
  color_ = color;
  update();
}

void PanelLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(color_);
  // No mnemonic flag: "&" shows as it is.
  int flags = static_cast<int>(alignment());
  if (wordWrap()) flags |= Qt::TextWordWrap;
  painter.drawText(contentsRect(), flags, text());
}

QuestionPanel::QuestionPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frame1"));
  setGeometry(32, 243, 297, 185);
  // The frame's colour is painted, not set as a palette on every show.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The panel takes the focus and its buttons refuse it, so a click on a button doesn't move the
  // keyboard away from keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);

  labQuestion_ = BankLabel(this, "labQuestion", {8, 24, 281, 41}, kQuestionFont, Qt::AlignLeft | Qt::AlignTop);
  labQuestion_->setWordWrap(true);
  SetTextColor(labQuestion_, kQuestionColor);
  for (int i = 0; i < kAnswerRows; ++i) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("Command1_%1").arg(i));
    button->setGeometry(16, 64 + 24 * i, 17, 17);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, i] {
      if (onAnswer_) onAnswer_(static_cast<int16_t>(i));
    });
    answerButtons_[static_cast<size_t>(i)] = button;
    // Rows are 24 pixels apart, at y 64, 88, 112 and 136. Row 0 ends above the OK button, whose
    // top is at 96, so its label can run the full width; the lower rows sit beside that button and
    // stop at about its left edge, x 232.
    const QRect where(40, 64 + 24 * i, i == 0 ? 249 : 193, 17);
    auto* label = BankLabel(this, "labAnswer", where, kAnswerFont, Qt::AlignLeft | Qt::AlignTop);
    label->setObjectName(QStringLiteral("labAnswer_%1").arg(i));
    labAnswer_[static_cast<size_t>(i)] = label;
  }
  okButton_ = new QPushButton(QStringLiteral("&OK"), this);
  okButton_->setObjectName(QStringLiteral("Command2"));
  okButton_->setAccessibleName(QStringLiteral("OK"));
  okButton_->setGeometry(232, 96, 57, 49);
  okButton_->setFont(GameFont(kButtonFont));
  okButton_->setFocusPolicy(Qt::NoFocus);
  connect(okButton_, &QPushButton::clicked, this, [this] {
    if (onOk_) onOk_();
  });
  labMessage_ = BankLabel(this, "labMessage", {8, 152, 281, 33}, kMessageFont, Qt::AlignHCenter | Qt::AlignTop);
  SetTextColor(labMessage_, kMessageColor);

  // Starts closed through the ordinary path, so the widgets and the stored view agree from the
  // beginning. No hidden handler can run yet, as none is set.
  QuestionPanelView closed;
  closed.answerColor.fill(kAnswerPlain);
  ShowPanel(closed);
}

void QuestionPanel::SetHandlers(std::function<void(int16_t)> onAnswer, std::function<void()> onOk) {
  onAnswer_ = std::move(onAnswer);
  onOk_ = std::move(onOk);
}

// Applies a complete view: every call sets all rows again, so nothing is left over from the
// previous question. The view is kept because TakesKey and paintEvent need it between calls.
void QuestionPanel::ShowPanel(const QuestionPanelView& view) {
  view_ = view;
  caption_ = FromBank(view.caption);
  labQuestion_->setText(FromBank(view.question));
  for (size_t i = 0; i < kAnswerRows; ++i) {
    answerButtons_[i]->setVisible(view.buttonShown[i]);
    answerButtons_[i]->setEnabled(view.buttonEnabled[i]);
    labAnswer_[i]->setText(FromBank(view.answers[i]));
    SetTextColor(labAnswer_[i], view.answerColor[i]);
    // The button has no text of its own: assistive technology names it by its answer and key.
    answerButtons_[i]->setAccessibleName(
        QStringLiteral("Answer %1: %2").arg(i + 1).arg(labAnswer_[i]->text().trimmed()));
  }
  labQuestion_->setAccessibleName(labQuestion_->text().trimmed());
  okButton_->setVisible(view.okShown);
  labMessage_->setText(FromBank(view.message));
  // Read before setVisible changes it. isHidden tells whether the panel itself was hidden, while
  // isVisible would also be false when just the parent window isn't showing.
  const bool wasHidden = isHidden();
  setVisible(view.shown);
  // Raised and focused only on opening, so later updates in the same round don't pull the focus
  // back.
  if (view.shown && wasHidden) {
    raise();
    setFocus(Qt::OtherFocusReason);
  }
  // The background and caption are painted by the panel itself, so changing the labels isn't
  // enough to refresh them.
  update();
  // Runs last, and only on the change from shown to hidden, so the handler finds the panel already
  // gone and repeated closed views don't call it again.
  if (!view.shown && !wasHidden && onHidden_) onHidden_();
}

// repaint() draws before it returns, where update() would wait for the event loop.
void QuestionPanel::RepaintPanelNow() { repaint(); }

bool QuestionPanel::TakesKey(int key) const {
  if (!view_.shown || isHidden()) return false;
  if (key >= Qt::Key_1 && key < Qt::Key_1 + kAnswerRows) {
    // Keys count from 1 and rows from 0, so key 3 looks up row 2.
    const auto row = static_cast<size_t>(key - Qt::Key_1);
    return view_.buttonShown[row] && view_.buttonEnabled[row];
  }
  return (key == Qt::Key_Return || key == Qt::Key_Enter) && view_.okShown;
}

bool QuestionPanel::HandleKey(int key) {
  if (!TakesKey(key)) return false;
  if (key >= Qt::Key_1 && key < Qt::Key_1 + kAnswerRows) {
    // click() emits the same signal as the mouse, so the answer handler has already run when
    // HandleKey returns. That handler may have changed the view by then.
    answerButtons_[static_cast<size_t>(key - Qt::Key_1)]->click();
  } else {
    okButton_->click();
  }
  return true;
}

void QuestionPanel::paintEvent(QPaintEvent* /*event*/) {
  // The frame's etched border runs through the middle of its caption, which sits at the top left
  // on the frame's own colour.
  QPainter painter(this);
  const QColor background = QColor::fromRgb(PaletteColor(view_.background));
  // The widget is marked as painting every pixel itself, so the whole rectangle must be filled or
  // old content would show through.
  painter.fillRect(rect(), background);
  const QFontMetricsF& metrics = GameFontMetrics(kCaptionFont);
  const int mid = static_cast<int>(metrics.height() / 2);
  painter.setPen(QColor::fromRgb(PaletteColor(8)));
  // Two outlines one pixel apart give the etched look. drawRect covers one pixel more than the
  // width it is given, hence the 2 taken off: at 297 wide, this one spans columns 0 to 295 and the
  // next 1 to 296, just inside the panel.
  painter.drawRect(0, mid, width() - 2, height() - mid - 2);
  painter.setPen(QColor::fromRgb(PaletteColor(15)));
  painter.drawRect(1, mid + 1, width() - 2, height() - mid - 2);
  if (caption_.isEmpty()) return;
  const int textWidth = static_cast<int>(metrics.horizontalAdvance(caption_)) + 1;
  // Clears the border behind the caption, with 2 pixels spare on either side: the text starts at
  // 8, the gap at 6.
  painter.fillRect(6, 0, textWidth + 4, static_cast<int>(metrics.height()) + 1, background);
  painter.setFont(GameFont(kCaptionFont));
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
