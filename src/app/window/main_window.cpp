// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "app/dialogs/plain_text.h"
#include "app/dialogs/shown_numbers.h"
#include "app/window/machine_accessibility.h"
#include "app/window/menu_accessibility.h"
#include "app/window/picture_box.h"
#include "app/window/spin_timing.h"
#include "engine/pay_line.h"
#include "engine/reel_schedule.h"
#include "engine/spin_cycle.h"
#include "render/hint_pictures.h"
#include "render/led_digits.h"
#include "render/machine_art.h"
#include "state/model/machine_layout.h"
#include "state/rules/money_rules.h"
#include "trivia/game_sets.h"

namespace brainspin {
namespace {

// The right-hand Windows key's X11 key symbol (XK_Super_R); the left one is 0xffeb.
constexpr quint32 kRightWindowsKeySym = 0xffec;
constexpr int kStatusLineHeight = 16;

}  // namespace

BrainSpn::BrainSpn(Game& game, AppDialogs& dialogs, WindowHooks hooks)
    : game_(game),
      dialogs_(dialogs),
      hooks_(std::move(hooks)),
      announcer_(game.state, [this](const QString& text) { statusLine_->announcements().Say(text); }) {
  setObjectName(QStringLiteral("BrainSpn"));
  // Before any widget of the machine exists, so that each gets its own accessible interface.
  InstallMachineAccessibility();
  InstallMenuAccessibility();
  view_ = new ScreenView(this);
  view_->setObjectName(QStringLiteral("screen"));
  // On X a window of its own, so outside tools can see the client area's size. Only there: on
  // Wayland a child window is a synchronised subsurface, whose frames would show only when the
  // main window's surface next commits.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) view_->setAttribute(Qt::WA_NativeWindow);
  // The client area below the menu bar is at least the screen; a larger one shows it larger.
  setCentralWidget(view_);

  lamp_ = new PictureBox(*view_, QStringLiteral("Image1"), {32, 4}, QImage());
  title_ = new PictureBox(*view_, QStringLiteral("title"), {360, 396}, QImage());
  imgSpin_ = new PictureBox(*view_, QStringLiteral("imgSpin"), {372, 26}, SpinHint());
  imgBet_ = new PictureBox(*view_, QStringLiteral("imgBet"), {112, 0}, BetHint());
  //: The lever's button as a screen reader names it: the verb.
  spinSpot_ = new HotSpot(view_, QStringLiteral("Label1(0)"), QCoreApplication::translate("Machine", "Spin"),
                          kSpinHotSpot, [this] { RunTimedSpin([this] { Spin(game_); }); });
  spinSpot_->setAccessibleDescription(
      QCoreApplication::translate("Machine", "Pulls the lever; the Return key does the same"));
  //: The bet label's button as a screen reader names it: the verb, to stake.
  betSpot_ = new HotSpot(view_, QStringLiteral("Label1(1)"), QCoreApplication::translate("Machine", "Bet"), kBetHotSpot,
                         [this] { PlaceBet(game_); });
  betSpot_->setAccessibleDescription(
      QCoreApplication::translate("Machine", "Stakes the bet amount; the B key does the same"));
  AddReadouts();
  // The click areas and what assistive technology reads follow the machine as it is scaled.
  view_->LayOver(spinSpot_);
  view_->LayOver(betSpot_);
  for (ReadoutSpot* readout : readouts_) view_->LayOver(readout);
  view_->LayOver(statusLine_);

  // The keys of the machine go to the Spin and Bet buttons over the screen, which Tab moves
  // between and whose keys the window handles; after a menu command the keyboard comes back to
  // the machine rather than staying with the menu bar.
  spinSpot_->setFocusPolicy(Qt::StrongFocus);
  betSpot_->setFocusPolicy(Qt::StrongFocus);
  FocusMachine();
  BuildMenuTree(*menuBar(), menus_, game_.state);
  connect(menuBar(), &QMenuBar::triggered, this, [this] { FocusMachine(); });
  // Alt and a mnemonic leave the menu bar holding the keyboard even on a locked title; the keys of
  // an open question must still reach the panel then.
  menuBar()->installEventFilter(this);
  gameEntryCaptions_ = {kNoGameSetCaption};
  ConnectMenus();
  imgSpin_->setVisible(game_.state.quickHelp);
  imgBet_->setVisible(game_.state.quickHelp);
}

BrainSpn::~BrainSpn() = default;

void BrainSpn::Load() {
  GameState& s = game_.state;
  if (hooks_.findGameSets) FillGameSetEntries(hooks_.findGameSets());
  if (menus_.mnuGames.front()->isEnabled()) ChooseGameSet(0);
  // The bet amount, its label and the caption colour start as the settings tables' start choices
  // (GameState's own initial values).
  s.reelLeft = layout::kReelLeft;
  s.reelTop = layout::kReelTop;
  // The timer runs when the banner is on; otherwise it only gets its working interval.
  if (hooks_.startBanner) hooks_.startBanner();
  SetRestingReels(s);
  RepaintMachine();
  // The machine's own size (adjustSize would give a window that can grow two thirds of the screen).
  resize(sizeHint());
  CentreOnScreen();
}

void BrainSpn::CentreOnScreen() {
  const QScreen* where = QWidget::screen() != nullptr ? QWidget::screen() : QGuiApplication::primaryScreen();
  if (where == nullptr) return;
  // The frame's size where the window system has told it, the window's own before it is framed:
  // move() places the frame's top left corner.
  const QSize whole = frameGeometry().size();
  const QRect area = where->geometry();
  move(area.x() + (area.width() - whole.width()) / 2, area.y() + (area.height() - whole.height()) / 2);
}

void BrainSpn::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The first move once a frame surrounds the window (its title bar known): centred again, frame
  // and all, once only, so that a player who moves the window keeps it where they put it.
  if (!frameCentred_ && isVisible() && frameGeometry().size() != size()) {
    frameCentred_ = true;
    CentreOnScreen();
  }
}

void BrainSpn::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) menus_.mnuFullScreen->setChecked(isFullScreen());
  QMainWindow::changeEvent(event);
}

void BrainSpn::AddReadouts() {
  const auto counter = [](const layout::Counter& c) {
    return QRect(c.x, c.y, c.positions * kDigitCellWidth, kDigitCellHeight);
  };
  const GameState& s = game_.state;
  const auto add = [this](const char* object, const QString& name, const QRect& where, std::function<QString()> value) {
    readouts_.push_back(new ReadoutSpot(view_, QString::fromLatin1(object), name, where,
                                        [name, value = std::move(value)] { return ReadoutWords(name, value()); }));
  };
  const auto money = [](const float& value) { return [&value] { return ShownAmount(static_cast<double>(value)); }; };
  const auto named = [](const char* name) { return QCoreApplication::translate("Machine", name); };
  add("creditsReadout", named(QT_TRANSLATE_NOOP("Machine", "Credits")), counter(layout::kCreditsCounter),
      money(s.credits));
  add("wagerReadout", named(QT_TRANSLATE_NOOP("Machine", "Wager")), counter(layout::kWagerCounter), money(s.wager));
  add("bonusReadout", named(QT_TRANSLATE_NOOP("Machine", "Bonus pool")), counter(layout::kBonusCounter),
      money(s.bonusPool));
  add("betLabelReadout", named(QT_TRANSLATE_NOOP("Machine", "Bet amount")), kBetHotSpot,
      [&s] { return QString::fromStdString(s.betLabel); });
  //: The number of spins so far, as a screen reader names its readout.
  add("spinsReadout", named(QT_TRANSLATE_NOOP("Machine", "Spins")), ToQRect(layout::kSpinsPatch),
      [&s] { return ShownCount(std::max(s.spinCount, 0)); });
  for (int reel = 0; reel < kReelCount; ++reel) {
    const QByteArray object = QByteArrayLiteral("reelReadout") + QByteArray::number(reel);
    add(object.constData(), QCoreApplication::translate("Machine", "Reel %1").arg(reel + 1),
        ToQRect(layout::ReelWindow(reel)), [this, reel] {
          //: A reel's readout while the reels turn.
          if (announcer_.rolling()) return QCoreApplication::translate("Machine", "turning");
          return SymbolName(game_.state, ShownPayLine(game_.state)[static_cast<size_t>(reel)]);
        });
  }
  // The collection's words name what they are.
  readouts_.push_back(new ReadoutSpot(view_, QStringLiteral("collectionReadout"),
                                      QCoreApplication::translate("Machine", "Bonus collection"),
                                      ToQRect(layout::kCollectionArea), [&s] { return CollectionWords(s); }));
  // The status line runs along the foot of the machine, as a window's status bar does.
  statusLine_ = new StatusLine(
      view_, QRect(0, layout::kScreenHeight - kStatusLineHeight, layout::kScreenWidth, kStatusLineHeight),
      [&s] { return FiguresWords(s); });
}

void BrainSpn::FocusMachine() { spinSpot_->setFocus(Qt::OtherFocusReason); }

void BrainSpn::RepaintMachine() {
  if (display_ != nullptr) {
    display_->ClearAndDrawMachine();
  } else {
    view_->screen().Fill(kWindowBackground);
  }
  PresentDrawn();
}

void BrainSpn::PresentDrawn() {
  if (closed_) return;
  const QRegion drawn = view_->PresentDrawn();
  // What the screen now shows, a screen reader is told of: a counter, the bet label, the reels.
  // Only a readout drawn on can show another value (a banner tick or a reel frame draws on none,
  // or on the reels alone).
  for (ReadoutSpot* readout : readouts_) {
    if (drawn.intersects(readout->area())) readout->TellIfChanged();
  }
}

QWindow* BrainSpn::ScreenWindow() const {
  return view_->windowHandle() != nullptr ? view_->windowHandle() : windowHandle();
}

void BrainSpn::showEvent(QShowEvent* event) {
  // The window system's paint notifications (the window uncovered, restored, first shown) come to
  // the window that holds the screen's pixels.
  if (QWindow* window = ScreenWindow()) window->installEventFilter(this);
  QMainWindow::showEvent(event);
}

void BrainSpn::SetMenusEnabled(bool enabled) {
  // Auto Play stays open so that auto spin can be switched off in the middle of a spin.
  for (QMenu* menu : {menus_.fileMenu, menus_.optionsMenu, menus_.bankMenu, menus_.helpMenu})
    SetMenuTreeEnabled(*menu, enabled);
}

void BrainSpn::ShowQuickHelp(bool shown) {
  game_.state.quickHelp = shown;
  menus_.mnuQuickHelp->setChecked(shown);
  imgSpin_->setVisible(shown);
  imgBet_->setVisible(shown);
}

void BrainSpn::FillGameSetEntries(const std::vector<std::string>& captions) {
  // Entries beyond the sets listed now go (a set was removed); with none, "<empty>" stays alone.
  const size_t keep = std::max<size_t>(captions.size(), 1);
  while (menus_.mnuGames.size() > keep) {
    delete menus_.mnuGames.back();
    menus_.mnuGames.pop_back();
  }
  // No set listed: FindGameSets gives the one caption "<empty>", which the entry shows in the
  // player's language.
  if (captions.empty() || game_.state.gameSetList.empty()) {
    gameEntryCaptions_ = {kNoGameSetCaption};
    menus_.mnuGames.front()->setText(NoGameSetsCaption());
    return;
  }
  gameEntryCaptions_ = captions;
  QStringList shown;
  for (const std::string& caption : captions) shown << MenuCaption(GameText(caption));
  shown = WithMnemonics(shown);
  for (size_t i = 0; i < captions.size(); ++i) {
    if (i >= menus_.mnuGames.size()) {
      QAction* entry = menus_.mnuNewGame->addAction(QString());
      entry->setObjectName(QStringLiteral("mnuGames(%1)").arg(i));
      const auto index = static_cast<int16_t>(i);
      connect(entry, &QAction::triggered, this, [this, index] { ChooseGameSet(index); });
      menus_.mnuGames.push_back(entry);
    }
    menus_.mnuGames[i]->setText(shown[static_cast<qsizetype>(i)]);
    menus_.mnuGames[i]->setEnabled(true);
  }
}

void BrainSpn::SetCaption(const std::string& caption) { setWindowTitle(LiteralWindowTitle(GameText(caption))); }

void BrainSpn::keyPressEvent(QKeyEvent* event) {
  if (hooks_.panelKey && hooks_.panelKey(event->key())) {
    event->accept();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();  // consumed: nothing else acts on it
      RunTimedSpin([this] { Spin(game_); });
      return;
    case Qt::Key_Escape:
      // Out of full screen, as in every program that has one; the machine's lock does not hold
      // it, as it holds no resize.
      if (!isFullScreen()) break;
      event->accept();
      ToggleFullScreen();
      return;
    case Qt::Key_F:
      // The figures key: free in every state of the machine, the reels turning or a question open.
      if (event->modifiers() != Qt::NoModifier) break;
      event->accept();
      announcer_.SayFigures();
      return;
    case Qt::Key_B:
    case Qt::Key_Super_R:
    case Qt::Key_Meta:
      // X11 delivers both Windows keys as Meta; only the right-hand one bets.
      if (event->key() == Qt::Key_Meta && event->nativeVirtualKey() != kRightWindowsKeySym) break;
      PlaceBet(game_);
      event->ignore();  // left for whoever else wants it
      return;
    default:
      break;
  }
  QMainWindow::keyPressEvent(event);
}

bool BrainSpn::eventFilter(QObject* watched, QEvent* event) {
  // An expose event (QEvent::Expose) repaints the whole machine from the state, before Qt shows
  // the window again from its backing store: what was drawn over the machine since, and left there (the
  // wager of a lost spin, say), gives way to the state as it is now.
  if (event->type() == QEvent::Expose && watched == ScreenWindow() && ScreenWindow()->isExposed() && !closed_) {
    RepaintMachine();
  }
  if (event->type() == QEvent::Hide && watched->isWidgetType() && watched != this) {
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow() && widget->parentWidget() == this && !closed_) RepaintMachine();
  }
  // Alt+O is both the Options menu's and the question panel's OK: with the menus locked and OK
  // showing it is OK's, where the menu bar would only highlight its greyed Options.
  if (watched == menuBar() && event->type() == QEvent::Shortcut && hooks_.panelTakesKey &&
      static_cast<QShortcutEvent*>(event)->key() == QKeySequence(Qt::ALT | Qt::Key_O) &&
      !menus_.optionsMenu->menuAction()->isEnabled() && hooks_.panelTakesKey(Qt::Key_Return)) {
    hooks_.panelKey(Qt::Key_Return);
    return true;
  }
  if (watched == menuBar() && event->type() == QEvent::KeyPress) {
    const QAction* active = menuBar()->activeAction();
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((active == nullptr || !active->isEnabled()) && hooks_.panelTakesKey && hooks_.panelTakesKey(key)) {
      // The menu bar lets go of the keyboard first, as Escape makes it; then the panel acts.
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(menuBar(), &escape);
      FocusMachine();
      hooks_.panelKey(key);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void BrainSpn::childEvent(QChildEvent* event) {
  // A dialog or message box going away from over the machine repaints it, as a paint does.
  QObject* child = event->child();
  if (event->added() && child->isWidgetType() && static_cast<QWidget*>(child)->isWindow()) {
    child->installEventFilter(this);
  }
  QMainWindow::childEvent(event);
}

void BrainSpn::paintEvent(QPaintEvent* /*event*/) {
  // Only what a window manager adds beyond the window's own size shows here: the machine's grey.
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgb(kWindowBackground));
}

void BrainSpn::closeEvent(QCloseEvent* event) {
  // Nothing is asked and nothing is saved. A spin running below this event sees the window closing
  // and unwinds; the objects stay alive until the program ends.
  if (!closed_) {
    closed_ = true;
    if (onClosed_) onClosed_();
  }
  event->accept();
}

}  // namespace brainspin
