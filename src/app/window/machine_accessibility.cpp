#include "app/window/machine_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "app/window/screen_view.h"

namespace brainspin {
namespace {

class ReadoutAccessible final : public QAccessibleWidget {
 public:
  explicit ReadoutAccessible(ReadoutSpot* spot) : QAccessibleWidget(spot, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    const auto* spot = static_cast<const ReadoutSpot*>(widget());
    switch (t) {
      case QAccessible::Name:
        return spot->accessibleName();
      case QAccessible::Value:
        return spot->Value();
      case QAccessible::Description:
        return spot->accessibleName() + QStringLiteral(", ") + spot->Value();
      default:
        return QAccessibleWidget::text(t);
    }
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
  if (auto* spot = dynamic_cast<HotSpot*>(object)) return new HotSpotAccessible(spot);
  return nullptr;
}

}  // namespace

ReadoutSpot::ReadoutSpot(QWidget* parent, const QString& objectName, const QString& name, const QRect& area,
                         std::function<QString()> value)
    : QWidget(parent), value_(std::move(value)) {
  setObjectName(objectName);
  setAccessibleName(name);
  setGeometry(area);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
}

void InstallMachineAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(MachineAccessible);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace brainspin
