// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/machine_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

#include "app/window/screen_view.h"

namespace brainspin {
namespace {

// The text of a readout, read-only: a screen reader reads it whole or by words, never edits it.
// Its characters are laid evenly over the readout's place, so that a review of the screen by lines
// and words finds them where the screen shows the readout.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  virtual QString WholeText() const = 0;
  // Where the text shows, in screen coordinates.
  virtual QRect Place() const = 0;

  void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QString text(int startOffset, int endOffset) const override {
    const QString whole = WholeText();
    if (startOffset < 0 || endOffset < startOffset || startOffset > whole.size()) return {};
    return whole.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(WholeText().size()); }
  QRect characterRect(int offset) const override {
    const int count = characterCount();
    if (offset < 0 || offset >= count) return {};
    const QRect place = Place();
    const int left = place.x() + place.width() * offset / count;
    const int right = place.x() + place.width() * (offset + 1) / count;
    return {left, place.y(), std::max(right - left, 1), place.height()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    for (int offset = 0; offset < characterCount(); ++offset) {
      if (characterRect(offset).contains(point)) return offset;
    }
    return -1;
  }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  // One run without attributes over the whole text (an empty run for each character would make
  // Orca drop the last one).
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }
};

QRect ScreenPlace(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

class ReadoutAccessible final : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit ReadoutAccessible(ReadoutSpot* spot) : QAccessibleWidget(spot, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->accessibleName();
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString WholeText() const override { return static_cast<const ReadoutSpot*>(widget())->Words(); }
  QRect Place() const override { return ScreenPlace(widget()); }
  using ReadOnlyText::text;
};

class StatusLineAccessible final : public QAccessibleWidget {
 public:
  explicit StatusLineAccessible(StatusLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const StatusLine*>(widget())->Figures();
    return QAccessibleWidget::text(t);
  }
};

// A notification within a status line: Orca speaks its name when it is presented, without saying
// what kind of object it is.
class AnnouncementAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncementAccessible(AnnouncementSpot* spot) : QAccessibleWidget(spot, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const AnnouncementSpot*>(widget())->Said();
    return QAccessibleWidget::text(t);
  }
};

class HotSpotAccessible final : public QAccessibleWidget {
 public:
  explicit HotSpotAccessible(HotSpot* spot) : QAccessibleWidget(spot, QAccessible::Button) {}
  QStringList actionNames() const override { return {pressAction()}; }
  // The press starts its work once the call has returned: a spin holds the thread for seconds,
  // and the assistive technology that pressed waits for the answer meanwhile.
  void doAction(const QString& name) override {
    if (name != pressAction() || !widget()->isEnabled()) return;
    QPointer<HotSpot> spot = static_cast<HotSpot*>(widget());
    QMetaObject::invokeMethod(
        spot, [spot] { spot->Click(); }, Qt::QueuedConnection);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->accessibleName();
    if (t == QAccessible::Description) return widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* MachineAccessible(const QString& /*className*/, QObject* object) {
  if (auto* readout = dynamic_cast<ReadoutSpot*>(object)) return new ReadoutAccessible(readout);
  if (auto* line = dynamic_cast<StatusLine*>(object)) return new StatusLineAccessible(line);
  if (auto* spot = dynamic_cast<AnnouncementSpot*>(object)) return new AnnouncementAccessible(spot);
  if (auto* spot = dynamic_cast<HotSpot*>(object)) return new HotSpotAccessible(spot);
  return nullptr;
}

// An overlay that is seen by assistive technology only: no clicks, no paint.
void MakeInvisibleOverlay(QWidget& widget, const QRect& area) {
  widget.setGeometry(area);
  widget.setAttribute(Qt::WA_TransparentForMouseEvents);
  widget.setAttribute(Qt::WA_NoSystemBackground);
  widget.setAttribute(Qt::WA_TranslucentBackground);
}

}  // namespace

ReadoutSpot::ReadoutSpot(QWidget* parent, const QString& objectName, const QString& name, const QRect& area,
                         std::function<QString()> words)
    : QWidget(parent), words_(std::move(words)), area_(area) {
  setObjectName(objectName);
  setAccessibleName(name);
  MakeInvisibleOverlay(*this, area);
  told_ = words_();
}

void ReadoutSpot::TellIfChanged() {
  // Nobody listens while assistive technology is off: the words are then not even read (this runs
  // at every frame the window shows).
  if (!QAccessible::isActive()) return;
  QString now = words_();
  if (now == told_) return;
  const QString before = std::exchange(told_, std::move(now));
  QAccessibleTextUpdateEvent changed(this, 0, before, told_);
  QAccessible::updateAccessibility(&changed);
}

AnnouncementSpot::AnnouncementSpot(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcements"));
  // Never on the screen, so that a review of the status line does not read the last result with
  // the figures: it is presented, not shown.
  hide();
}

void AnnouncementSpot::Say(const QString& text) {
  said_ = text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announced(this, text);
  QAccessible::updateAccessibility(&announced);
#else
  // Qt 6.4 has no announcement of its own. What Orca 43 speaks unprompted, wherever the keyboard
  // is, is a notification that shows; within a status line it says only its name.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#endif
  if (listener_) listener_(text);
}

StatusLine::StatusLine(QWidget* parent, const QRect& area, std::function<QString()> figures)
    : QWidget(parent), figures_(std::move(figures)) {
  setObjectName(QStringLiteral("statusLine"));
  MakeInvisibleOverlay(*this, area);
  announcements_ = new AnnouncementSpot(this);
}

void InstallMachineAccessibility() {
  // A static local is initialised once, on the first call, which keeps the factory from being
  // registered twice.
  static const bool installed = [] {
    QAccessible::installFactory(MachineAccessible);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace brainspin
