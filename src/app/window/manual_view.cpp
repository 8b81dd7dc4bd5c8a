// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/manual_view.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <algorithm>

namespace brainspin {
namespace {

// A part of the manual as assistive technology reads it: a heading or a paragraph, named by its
// text, where it shows on the screen.
class PartAccessible final : public QAccessibleInterface {
 public:
  PartAccessible(ManualView* view, int index) : view_(view), index_(index) {}

  bool isValid() const override { return view_ != nullptr && index_ < static_cast<int>(view_->parts().size()); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ != nullptr ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return Part().text;
  }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override { return isValid() ? view_->PartRect(index_) : QRect(); }
  QAccessible::Role role() const override {
    return isValid() && Part().headingLevel > 0 ? QAccessible::Heading : QAccessible::Paragraph;
  }
  QAccessible::State state() const override {
    // Not "focusable": Orca would call each paragraph a read-only text field. It takes the part
    // the view says has the focus all the same.
    QAccessible::State state;
    if (!isValid()) return state;
    state.focused = view_->hasFocus() && view_->current() == index_;
    state.offscreen =
        !view_->viewport()->rect().intersects(QRect(view_->viewport()->mapFromGlobal(rect().topLeft()), rect().size()));
    return state;
  }

 private:
  const ManualView::Part& Part() const { return view_->parts()[static_cast<size_t>(index_)]; }

  QPointer<ManualView> view_;
  int index_;
};

// The manual view as a document whose children are its parts, the one the keyboard is on having
// the focus.
class ManualAccessible final : public QAccessibleWidget {
 public:
  explicit ManualAccessible(ManualView* view) : QAccessibleWidget(view, QAccessible::Document) {}
  int childCount() const override { return static_cast<int>(View()->parts().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return View()->PartInterface(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (View()->PartInterface(i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (View()->PartRect(i).contains(x, y)) return View()->PartInterface(i);
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!View()->hasFocus() || View()->current() < 0) return nullptr;
    return View()->PartInterface(View()->current());
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return View()->documentTitle();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

 private:
  ManualView* View() const { return static_cast<ManualView*>(widget()); }
};

QAccessibleInterface* ManualAccessibleFor(const QString& /*className*/, QObject* object) {
  if (auto* view = dynamic_cast<ManualView*>(object)) return new ManualAccessible(view);
  return nullptr;
}

// A block's text as one line: a line break within a paragraph reads as a space.
QString PartText(const QString& text) {
  QString line = text;
  line.replace(QChar::LineSeparator, QLatin1Char(' '));
  return line.simplified();
}

}  // namespace

ManualView::ManualView(QWidget* parent) : QTextBrowser(parent) {}

ManualView::~ManualView() { ForgetParts(); }

void ManualView::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  QTextBrowser::doSetSource(name, type);
  ReadParts();
  // The manual opens at its start; a link within it leads to its target.
  int target = 0;
  if (const QString anchor = name.fragment(); !anchor.isEmpty()) {
    for (QTextBlock block = document()->begin(); block.isValid() && target == 0; block = block.next()) {
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
          target = std::max(PartAt(fragment.fragment().position()), 0);
          break;
        }
      }
    }
  }
  MoveTo(target);
}

void ManualView::ReadParts() {
  ForgetParts();
  const QTextTable* lastTable = nullptr;
  int lastRow = -1;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const QString text = PartText(block.text());
    if (text.isEmpty()) continue;
    const int start = block.position();
    const int end = start + block.length() - 1;
    // A row of a table is one part, its cells read in order.
    const QTextTable* table = QTextCursor(block).currentTable();
    const int row = table != nullptr ? table->cellAt(start).row() : -1;
    if (table != nullptr && table == lastTable && row == lastRow && !parts_.empty()) {
      parts_.back().text += QStringLiteral(", ") + text;
      parts_.back().end = end;
      continue;
    }
    lastTable = table;
    lastRow = row;
    parts_.push_back({start, end, block.blockFormat().headingLevel(), text});
  }
  current_ = parts_.empty() ? -1 : 0;
}

void ManualView::ForgetParts() {
  for (QAccessibleInterface* part : interfaces_) {
    if (part != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
  }
  interfaces_.clear();
  parts_.clear();
  current_ = -1;
}

QAccessibleInterface* ManualView::PartInterface(int index) const {
  if (index < 0 || index >= static_cast<int>(parts_.size())) return nullptr;
  interfaces_.resize(parts_.size(), nullptr);
  QAccessibleInterface*& part = interfaces_[static_cast<size_t>(index)];
  if (part == nullptr) {
    part = new PartAccessible(const_cast<ManualView*>(this), index);
    QAccessible::registerAccessibleInterface(part);
  }
  return part;
}

QRect ManualView::PartRect(int index) const {
  if (index < 0 || index >= static_cast<int>(parts_.size())) return {};
  const Part& part = parts_[static_cast<size_t>(index)];
  QRectF area;
  for (QTextBlock block = document()->findBlock(part.start); block.isValid() && block.position() <= part.end;
       block = block.next()) {
    area = area.united(document()->documentLayout()->blockBoundingRect(block));
  }
  const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
  const QRect shown = area.toAlignedRect().translated(-scrolled);
  return {viewport()->mapToGlobal(shown.topLeft()), shown.size()};
}

int ManualView::PartAt(int position) const {
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (position >= parts_[i].start && position <= parts_[i].end) return static_cast<int>(i);
  }
  return -1;
}

void ManualView::MoveTo(int index) {
  if (parts_.empty()) return;
  current_ = std::clamp(index, 0, static_cast<int>(parts_.size()) - 1);
  Mark();
  // Its start in sight, the whole part when it fits.
  const QRect shown = PartRect(current_).translated(-viewport()->mapToGlobal(QPoint(0, 0)));
  QScrollBar& scroll = *verticalScrollBar();
  if (current_ == 0 || shown.top() < 0 || shown.height() > viewport()->height()) {
    scroll.setValue(current_ == 0 ? 0 : scroll.value() + shown.top());
  } else if (shown.bottom() > viewport()->height()) {
    scroll.setValue(scroll.value() + shown.bottom() - viewport()->height() + 1);
  }
  TellFocus();
}

void ManualView::Mark() {
  const Part& part = parts_[static_cast<size_t>(current_)];
  // Marked as selected, the text cursor left where it is: a moved cursor would tell assistive
  // technology of a caret in a document that has none.
  QTextEdit::ExtraSelection mark;
  mark.cursor = QTextCursor(document());
  mark.cursor.setPosition(part.start);
  mark.cursor.setPosition(part.end, QTextCursor::KeepAnchor);
  mark.format.setBackground(palette().brush(QPalette::Highlight));
  mark.format.setForeground(palette().brush(QPalette::HighlightedText));
  setExtraSelections({mark});
}

int ManualView::NextHeading(int step) const {
  for (int i = current_ + step; i >= 0 && i < static_cast<int>(parts_.size()); i += step) {
    if (parts_[static_cast<size_t>(i)].headingLevel > 0) return i;
  }
  return -1;
}

void ManualView::TellFocus() const {
  if (!hasFocus() || current_ < 0) return;
  QAccessibleEvent focus(PartInterface(current_), QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

void ManualView::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const bool shift = event->modifiers() == Qt::ShiftModifier;
  const int last = static_cast<int>(parts_.size()) - 1;
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Down:
    case Qt::Key_Up:
      if (!plain) break;
      MoveTo(current_ + (event->key() == Qt::Key_Down ? 1 : -1));
      return;
    case Qt::Key_Home:
    case Qt::Key_End:
      MoveTo(event->key() == Qt::Key_Home ? 0 : last);
      return;
    case Qt::Key_H:
      if (!plain && !shift) break;
      if (const int heading = NextHeading(shift ? -1 : 1); heading >= 0) MoveTo(heading);
      return;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
      // The page turns as in any document; the keyboard goes to the first part now at its top.
      QTextBrowser::keyPressEvent(event);
      const int top = viewport()->mapToGlobal(QPoint(0, 0)).y();
      for (int i = 0; i <= last; ++i) {
        if (PartRect(i).top() >= top) {
          MoveTo(i);
          break;
        }
      }
      return;
    }
    default:
      break;
  }
  QTextBrowser::keyPressEvent(event);
}

void ManualView::focusInEvent(QFocusEvent* event) {
  QTextBrowser::focusInEvent(event);
  // After Qt has told of the view's own focus, which follows this handler.
  QMetaObject::invokeMethod(
      this, [this] { TellFocus(); }, Qt::QueuedConnection);
}

bool ManualView::focusNextPrevChild(bool next) {
  // Tab and Shift+Tab go from link to link, as in any document; the keyboard's part follows.
  const bool moved = QTextBrowser::focusNextPrevChild(next);
  if (moved && hasFocus()) {
    if (const int part = PartAt(textCursor().selectionStart()); part >= 0 && part != current_) {
      current_ = part;
      Mark();
      TellFocus();
    }
  }
  return moved;
}

void InstallManualAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ManualAccessibleFor);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace brainspin
