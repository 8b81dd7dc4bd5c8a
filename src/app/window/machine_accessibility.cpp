// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/machine_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <limits>

#include "app/window/screen_view.h"

namespace brainspin {
namespace {

// The text of a readout, read-only: a screen reader reads it whole or by words, never edits it.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  virtual QString WholeText() const = 0;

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
  QRect characterRect(int /*offset*/) const override { return {}; }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = offset;
    *endOffset = offset;
    return {};
  }
};

class ReadoutAccessible final : public QAccessibleWidget, public ReadOnlyText, public QAccessibleValueInterface {
 public:
  explicit ReadoutAccessible(ReadoutSpot* spot) : QAccessibleWidget(spot, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return spot()->accessibleName();
      case QAccessible::Value:
        return spot()->Value();
      case QAccessible::Description:
        return spot()->accessibleName() + QStringLiteral(", ") + spot()->Value();
      default:
        return QAccessibleWidget::text(t);
    }
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::ValueInterface && spot()->Number()) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString WholeText() const override { return spot()->Value(); }
  using ReadOnlyText::text;

  QVariant currentValue() const override { return spot()->Number().value_or(0); }
  void setCurrentValue(const QVariant& /*value*/) override {}
  QVariant maximumValue() const override { return static_cast<double>(std::numeric_limits<float>::max()); }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return 0.01; }

 private:
  const ReadoutSpot* spot() const { return static_cast<const ReadoutSpot*>(widget()); }
};

class AnnouncementAccessible final : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit AnnouncementAccessible(AnnouncementSpot* spot) : QAccessibleWidget(spot, QAccessible::StatusBar) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return spot()->Said();
    if (t == QAccessible::Description) return QCoreApplication::translate("Machine", "The last result");
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString WholeText() const override { return spot()->Said(); }
  using ReadOnlyText::text;

 private:
  const AnnouncementSpot* spot() const { return static_cast<const AnnouncementSpot*>(widget()); }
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
                         std::function<QString()> value, std::function<double()> number)
    : QWidget(parent), value_(std::move(value)), number_(std::move(number)), area_(area) {
  setObjectName(objectName);
  setAccessibleName(name);
  MakeInvisibleOverlay(*this, area);
  told_ = value_();
}

std::optional<double> ReadoutSpot::Number() const {
  if (!number_) return std::nullopt;
  return number_();
}

void ReadoutSpot::TellIfChanged() {
  // Nobody listens while assistive technology is off: the value is then not even read (this runs
  // at every frame the window shows).
  if (!QAccessible::isActive()) return;
  QString now = value_();
  if (now == told_) return;
  const QString before = std::exchange(told_, std::move(now));
  if (const std::optional<double> number = Number()) {
    QAccessibleValueChangeEvent changed(this, *number);
    QAccessible::updateAccessibility(&changed);
  }
  QAccessibleTextUpdateEvent text(this, 0, before, told_);
  QAccessible::updateAccessibility(&text);
  QAccessibleEvent description(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&description);
}

AnnouncementSpot::AnnouncementSpot(QWidget* parent, const QRect& area) : QWidget(parent) {
  setObjectName(QStringLiteral("announcements"));
  MakeInvisibleOverlay(*this, area);
}

void AnnouncementSpot::Say(const QString& text) {
  said_ = text;
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announced(this, text);
  QAccessible::updateAccessibility(&announced);
#endif
}

void InstallMachineAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(MachineAccessible);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace brainspin
