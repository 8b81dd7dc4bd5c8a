// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/menu_accessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace brainspin {
namespace {

// The menu that holds `action` as one of its items, if any. A menu bar's own items are left as Qt
// makes them (the bar also lends those it has no room for to a menu of its own).
QMenu* OwningMenu(const QAction* action) {
  QMenu* owner = nullptr;
  for (QObject* holder : action->associatedObjects()) {
    // One menu bar among the holders settles the answer as null, even if a menu was already found
    // earlier in the loop.
    if (qobject_cast<QMenuBar*>(holder) != nullptr) return nullptr;
    // A holder counts only while its own list still contains the action; if several menus do, the
    // last one found wins.
    if (auto* menu = qobject_cast<QMenu*>(holder); menu != nullptr && menu->actions().contains(action)) owner = menu;
  }
  return owner;
}

// A menu's caption as read: its mnemonic marker gone, a doubled "&" read as one.
QString Caption(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\u0001"));
  text.remove(QLatin1Char('&'));
  text.replace(QChar(1), QLatin1Char('&'));
  return text;
}

// Stands for the action in its owner's menu, with the submenu as its single child. Almost
// everything it reports is read from the live menu and action at the time of the call, so no state
// here needs updating when the submenu opens or closes.
class SubmenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  SubmenuItemAccessible(QMenu* owner, QAction* action) : owner_(owner), action_(action) {}

  bool isValid() const override { return owner_ != nullptr && action_ != nullptr && action_->menu() != nullptr; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return owner_ != nullptr ? owner_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* menu = child(0);
    return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
  }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.data()); }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && isValid() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
  }
  int childCount() const override { return isValid() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Compared by the object behind the interface, so any interface of the submenu matches.
    return child != nullptr && isValid() && child->object() == action_->menu() ? 0 : -1;
  }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return Caption(action_->text());
    if (t == QAccessible::Accelerator)
      return QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText);
    return {};
  }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // The geometry is relative to the owning menu, while assistive technology expects screen
    // coordinates.
    const QRect place = owner_->actionGeometry(action_);
    return {owner_->mapToGlobal(place.topLeft()), place.size()};
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.invisible = !owner_->isVisible() || !action_->isVisible();
    state.focused = owner_->activeAction() == action_;
    state.disabled = !action_->isEnabled();
    state.focusable = true;
    state.expandable = true;
    state.expanded = action_->menu()->isVisible();
    return state;
  }
  // Qt finds the action interface through this cast; without it the methods below would not be
  // reached.
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {showMenuAction()}; }
  // Opens the submenu, or closes it when it is open.
  void doAction(const QString& name) override {
    if (name != showMenuAction() || !isValid() || !action_->isEnabled()) return;
    if (action_->menu()->isVisible()) {
      action_->menu()->hide();
    } else {
      owner_->setActiveAction(action_);
    }
  }
  QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

 private:
  // Both pointers turn null when their object is destroyed, which makes isValid() false, so an
  // interface that outlives its menu answers with empty values.
  QPointer<QMenu> owner_;
  QPointer<QAction> action_;
};

// Qt offers each object it needs an interface for to this factory. Null declines it, leaving other
// factories or Qt's own to answer; a returned interface belongs to Qt's cache.
QAccessibleInterface* MenuAccessible(const QString& /*className*/, QObject* object) {
  auto* action = qobject_cast<QAction*>(object);
  if (action == nullptr || action->menu() == nullptr) return nullptr;
  QMenu* owner = OwningMenu(action);
  return owner != nullptr ? new SubmenuItemAccessible(owner, action) : nullptr;
}

}  // namespace

void InstallMenuAccessibility() {
  // The initialiser of a local static runs once, so repeated calls do not install the factory
  // again.
  static const bool installed = [] {
    QAccessible::installFactory(MenuAccessible);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace brainspin
