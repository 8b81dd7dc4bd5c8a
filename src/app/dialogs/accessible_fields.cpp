// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/accessible_fields.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>

namespace brainspin {
namespace {

// A line edit as assistive technology reads and edits it, through the line edit's own public
// functions.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  // The value is what the field displays, so a password field gives its mask and not the text
  // typed. Every other kind of text, such as the name taken from a label, comes from the base
  // class.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Shown();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Edit()->isReadOnly();
    state.readOnly = Edit()->isReadOnly();
    state.selectableText = true;
    // Any echo mode but Normal counts as a password field, the one that shows nothing at all
    // included.
    state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    return state;
  }
  // Each interface is a base class of its own, at its own place in the object. The cast must come
  // before the pointer turns into void*, or the caller would use the wrong base.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // The text interface.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // The offsets are already 0 here, so a caller asking for a selection that does not exist reads
    // an empty range.
    if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = *startOffset + Edit()->selectionLength();
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int /*selectionIndex*/) override { Edit()->deselect(); }
  void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override {
    // The line edit wants a start and a length where the interface gives a start and an end: 2 and
    // 5 become 2 and 3.
    Edit()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    // A negative start or a reversed range gives no text. An end past the text needs no test, as
    // mid() stops at the last character.
    if (startOffset < 0 || endOffset < startOffset) return {};
    return Shown().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    // The cursor's offset is resolved here because the base class does not know it. It then finds
    // the word or line boundaries itself, through text() and characterCount() above.
    return QAccessibleTextInterface::textBeforeOffset(Offset(offset), type, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return QAccessibleTextInterface::textAfterOffset(Offset(offset), type, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return QAccessibleTextInterface::textAtOffset(Offset(offset), type, start, end);
  }
  QRect characterRect(int offset) const override {
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics = Edit()->fontMetrics();
    // The line edit's text starts its margins and a fixed two pixels in from its contents.
    const QRect contents = Edit()->contentsRect().marginsRemoved(Edit()->textMargins());
    const int x = contents.left() + 2 + metrics.horizontalAdvance(shown.left(offset));
    // At least one pixel wide, so that a character without a width of its own still has a
    // rectangle.
    const QRect local(x, contents.top(), std::max(metrics.horizontalAdvance(shown.at(offset)), 1), contents.height());
    // Assistive technology works in screen coordinates, so the corner is mapped out of the widget;
    // the size stays the same.
    return {Edit()->mapToGlobal(local.topLeft()), local.size()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Edit()->mapFromGlobal(point);
    if (!Edit()->rect().contains(local)) return -1;
    // This is a cursor position, not a character index: right of the last letter it equals the
    // length of the text.
    return Edit()->cursorPositionAt(local);
  }
  // A line edit scrolls to keep its cursor in view, so moving the cursor there shows the start of
  // the substring.
  void scrollToSubstring(int startIndex, int /*endIndex*/) override { Edit()->setCursorPosition(startIndex); }
  // A line edit has no formatting: its whole text is one run without attributes.
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  // The editable text interface.
  void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  // Deleting and inserting both end here, as a replacement by nothing and as a replacement of an
  // empty range. In "Quiz", replacing 1 to 3 by "a" gives "Qaz" with the cursor at 2. An end equal
  // to the length is allowed, so text can be added at the end; a range outside the text changes
  // nothing.
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    const QString now = Edit()->text();
    if (startOffset < 0 || endOffset < startOffset || endOffset > now.size()) return;
    Edit()->setText(now.left(startOffset) + text + now.mid(endOffset));
    // Has to follow setText(), which leaves the cursor at the end of the whole text.
    Edit()->setCursorPosition(startOffset + static_cast<int>(text.size()));
  }

 private:
  // The constructor takes nothing but a QLineEdit, which is what makes this unchecked cast hold.
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
  QString Shown() const { return Edit()->displayText(); }
  // The offset -2 stands for the cursor.
  int Offset(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// Qt asks this factory for an object's interface and keeps the one returned. The test is on the
// object and not on the class name, so subclasses of QLineEdit get it too; null leaves other
// objects to Qt's own factories.
QAccessibleInterface* FieldAccessible(const QString& /*className*/, QObject* object) {
  if (auto* edit = qobject_cast<QLineEdit*>(object)) return new LineEditAccessible(edit);
  return nullptr;
}

// Tab enters a line edit as any other way in does: its text stays as it was, not all selected.
class TabEntry final : public QObject {
 public:
  explicit TabEntry(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Installed on the application, this filter sees the events of every object, so the cheap test
    // of the type comes first.
    if (event->type() != QEvent::FocusIn || qobject_cast<QLineEdit*>(watched) == nullptr) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
    // The replacement passes through this same filter. Its reason is neither Tab nor Backtab, so
    // it goes on to the field instead of being replaced again without end.
    QFocusEvent entered(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(watched, &entered);
    // The Tab event stops here; let through, it would select the whole text after all.
    return true;
  }
};

// Once the view has the focus and Qt has told of it, its current item is told to have it.
class CurrentItemTeller final : public QObject {
 public:
  explicit CurrentItemTeller(QAbstractItemView& view) : QObject(&view) { view.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      // The queued call runs later, when the view may be destroyed, out of focus or without a
      // current item, so all three are tested again then.
      QPointer<QAbstractItemView> view = static_cast<QAbstractItemView*>(watched);
      // A filter runs before the view handles the event. Queuing puts the item's focus after the
      // view's own, which would otherwise be told last.
      QMetaObject::invokeMethod(
          this,
          [view] {
            if (view == nullptr || !view->hasFocus() || !view->currentIndex().isValid()) return;
            QAccessibleEvent focus(view.data(), QAccessible::Focus);
            // The row serves as the child's number, which holds for a list of one column without
            // headers.
            focus.setChild(view->currentIndex().row());
            QAccessible::updateAccessibility(&focus);
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

void InstallFieldAccessibility() {
  // A static local is initialised once, so the lambda runs on the first call alone. The
  // application object must exist by then, as it carries the filter and owns it.
  static const bool installed = [] {
    QAccessible::installFactory(FieldAccessible);
    qApp->installEventFilter(new TabEntry(qApp));
    return true;
  }();
  static_cast<void>(installed);
}

void ChainTabOrder(const std::vector<QWidget*>& fields, QDialogButtonBox& buttons) {
  // Before a window is shown its buttons may not have been placed yet. Activating the layout gives
  // them the positions that the sort below compares.
  if (QWidget* window = buttons.window(); window != nullptr && window->layout() != nullptr)
    window->layout()->activate();
  QList<QAbstractButton*> row = buttons.buttons();
  // Positions are compared within the window, as buttons need not share a parent.
  std::stable_sort(row.begin(), row.end(), [](const QAbstractButton* a, const QAbstractButton* b) {
    return a->mapTo(a->window(), QPoint(0, 0)).x() < b->mapTo(b->window(), QPoint(0, 0)).x();
  });
  std::vector<QWidget*> order = fields;
  order.insert(order.end(), row.begin(), row.end());
  // Each call places one widget after the one before it, so the chain is built from its start.
  // With fewer than two widgets nothing is set.
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// The view owns the teller as its parent, so nothing here has to keep or delete the pointer.
void TellCurrentItemOnFocus(QAbstractItemView& view) { new CurrentItemTeller(view); }

}  // namespace brainspin
