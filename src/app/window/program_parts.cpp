// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/program_parts.h"

#include <QCoreApplication>
#include <QWindow>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "app/dialogs/accessible_fields.h"
#include "app/dialogs/statement.h"
#include "app/window/import_quiz.h"
#include "app/window/picture_box.h"
#include "app/window/remove_game_set.h"
#include "platform/free_memory.h"
#include "render/app_pictures.h"
#include "state/rules/money_rules.h"
#include "trivia/game_sets.h"

namespace brainspin {
namespace {

// The question panel as the round sees it, made when it is first shown. Hiding a panel that was
// never made has nothing to do.
class PanelOnDemand final : public QuestionPanelPort {
 public:
  PanelOnDemand(QuestionPanel* const& existing, std::function<QuestionPanel&()> make)
      : existing_(existing), make_(std::move(make)) {}

  void ShowPanel(const QuestionPanelView& view) override {
    if (!view.shown && existing_ == nullptr) return;
    make_().ShowPanel(view);
  }
  void RepaintPanelNow() override {
    if (existing_ != nullptr) existing_->RepaintPanelNow();
  }

 private:
  QuestionPanel* const& existing_;  // the parts' pointer, null until the panel is made
  std::function<QuestionPanel&()> make_;
};

}  // namespace

ProgramParts::ProgramParts(ProgramInfo programInfo, GameDirectory gameDirectory, PartsOverrides overrides)
    : info(std::move(programInfo)),
      directory(std::move(gameDirectory)),
      sound(game.state, directory, overrides.soundDevice != nullptr ? *overrides.soundDevice : soundDevice, random,
            [this] { return window && window->isMinimized(); }) {
  // What a write cut short by a kill or a power cut left behind goes before anything is read.
  directory.RemoveLeftovers();
  soundQuietTimer.setSingleShot(true);
  QObject::connect(&soundQuietTimer, &QTimer::timeout, [this] { soundDevice.CloseIfQuiet(); });
  soundDevice.SetQuietCheck([this](uint32_t ms) { soundQuietTimer.start(static_cast<int>(ms)); });
  Ports& ports = game.ports;
  ports.messages = overrides.messages != nullptr ? overrides.messages : &messageBox;
  ports.sounds = &sound;
  reels = std::make_unique<ReelLoader>(game.state, graphics, ports.messages);
  ports.reels = reels.get();
  ports.random = &random;
  ports.clock = overrides.clock != nullptr ? overrides.clock : &clock;
  ports.pump = overrides.pump != nullptr ? overrides.pump : &pump;

  InstallFieldAccessibility();
  AppDialogs& dialogs = overrides.dialogs != nullptr ? *overrides.dialogs : modalWindows;
  window = std::make_unique<BrainSpn>(game, dialogs, MakeHooks(overrides));
  BrainSpn* w = window.get();
  w->setWindowIcon(ProgramIcon());
  modalWindows.SetParent(w);
  messageBox.SetParent(w);
  ports.menus = w;
  ports.announce = &w->announcements();

  const auto show = [w] { w->PresentDrawn(); };
  renderer = std::make_unique<MachineRenderer>(game.state, w->screenSurface(), graphics, show);
  display = std::make_unique<ShownDisplay>(*renderer, show);
  w->SetDisplay(display.get());
  ports.display = display.get();
  canvas = std::make_unique<ScreenSpinCanvas>(w->screenSurface(), graphics, *renderer, [w] { w->PresentDrawn(); });
  animator = std::make_unique<ReelAnimator>(game, *canvas);
  ports.animation = animator.get();

  lamp = std::make_unique<WindowLamp>(*w, graphics);
  panelOnDemand = std::make_unique<PanelOnDemand>(questionPanel, [this]() -> QuestionPanel& { return Panel(); });
  round = std::make_unique<QuestionRound>(game, *panelOnDemand, *lamp);
  ports.round = round.get();

  bannerTimer.setObjectName(QStringLiteral("Timer1"));
  bannerTimerPort = std::make_unique<QtBannerTimer>(bannerTimer);
  bannerCanvas = std::make_unique<SurfaceBannerCanvas>(w->screenSurface(), graphics.Banner(), graphics.Grey(),
                                                       [w] { w->PresentDrawn(); });
  bannerDialogRunner = std::make_unique<BannerDialogRunner>(w);
  BannerDialogPort& bannerDialog = overrides.bannerDialog != nullptr ? *overrides.bannerDialog : *bannerDialogRunner;
  banner = std::make_unique<BannerScroller>(game, *bannerCanvas, *bannerTimerPort, bannerDialog, directory);
  QObject::connect(&bannerTimer, &QTimer::timeout, w, [this] { banner->BannerTick(); });
  ports.banner = banner.get();

  history = std::make_unique<SetHistory>(game, directory);
  ports.history = history.get();
  saveHandlers = std::make_unique<WindowSaveHandlers>(*w, [this] {
    history->GameLoaded();
    game.ports.announce->GameLoaded();
  });
  saves = std::make_unique<SavedGames>(game.state, directory, *saveHandlers, *ports.messages);
  loadSavePrompt = std::make_unique<QtLoadSavePrompt>(w);

  w->lamp().ShowPictureNow(LampPicture(graphics, 0));
  w->titlePicture().ShowPictureNow(TitlePicture(graphics));

  help = std::make_unique<HelpViewer>(info.helpFile, *ports.messages);
  help->SetKeyGate([w](const QObject* target) {
    const QWidget* widget = target->isWidgetType() ? static_cast<const QWidget*>(target)->window() : nullptr;
    const bool mainWindow = widget == w || target == w->windowHandle();
    return !mainWindow || w->menus().mnuHelp->isEnabled();
  });
  w->SetOnClosed([this] {
    KeepSettings();
    pump.SetClosing();
    bannerTimer.stop();
    help->Close();
    // Ends the program's event loop once the handler that is running (perhaps a spin) unwinds.
    QCoreApplication::quit();
  });
}

std::optional<WindowPlace> ProgramParts::RememberSettings(const QString& path, bool reset, QStringList& notes) {
  if (reset) {
    if (const std::optional<QString> problem = SettingsFile::Reset(path)) notes << *problem;
  }
  settings = std::make_unique<SettingsFile>(path);
  std::optional<WindowPlace> place;
  settings->Read(game.state, place, notes);
  graphics.UseDigitStrip(game.state.digitColor);
  ShowSettings(window->menus(), game.state);
  return place;
}

void ProgramParts::KeepSettings() {
  if (settings == nullptr) return;
  settings->WriteChoices(game.state);
  settings->WriteWindow(window->Place());
  if (const std::optional<QString> problem = settings->Sync()) {
    std::fprintf(stderr, "Brainspin: %s\n", problem->toLocal8Bit().constData());
  }
}

void ProgramParts::WatchGamepads(InputDevices devices) {
  gamepadControls = std::make_unique<GamepadControls>(*window, [this]() -> QuestionPanel* {
    return questionPanel != nullptr && questionPanel->isVisible() ? questionPanel : nullptr;
  });
  gamepads =
      std::make_unique<Gamepads>([this](PadButton button) { gamepadControls->Press(button); }, std::move(devices));
  gamepads->Start();
}

QuestionPanel& ProgramParts::Panel() {
  if (questionPanel != nullptr) return *questionPanel;
  BrainSpn* w = window.get();
  questionPanel = new QuestionPanel(&w->view());
  QuestionPanel* panel = questionPanel;
  w->view().LayOver(panel, QuestionPanel::kArea, [panel](qreal scale) { panel->SetScale(scale); });
  // A question that grows the panel moves it over the machine.
  panel->SetOnArea([w, panel](const QRect& area) { w->view().LayOver(panel, area); });
  questionPanel->SetHandlers([this](int16_t i) { round->AnswerQuestion(i); }, [this] { round->CloseQuestionPanel(); });
  // What the panel covered shows the machine as it is now: the paid credits, the collection.
  // The keyboard goes back to the machine.
  questionPanel->SetOnHidden([w] {
    w->RepaintMachine();
    w->FocusMachine();
  });
  return *questionPanel;
}

WindowHooks ProgramParts::MakeHooks(const PartsOverrides& overrides) {
  WindowHooks hooks;
  hooks.findGameSets = [this] { return FindGameSets(game.state, directory); };
  hooks.chooseGameSet = [this](int16_t index) {
    if (game.state.gameSetList.empty()) {
      // Later, the "<empty>" entry changes the caption only.
      if (!gameStarted_) ChooseNoSet();
      return WindowCaption(kNoGameSetCaption);
    }
    // At start-up a damaged bank listed first gives way to the first set that loads.
    const std::string caption =
        gameStarted_ ? ChooseGameSet(game, directory, index) : ChooseFirstLoadableGameSet(game, directory);
    // When no bank loads at all the machine starts as with no set, rather than with no money and
    // reel tables of nothing but wilds.
    if (game.state.setFilePath.empty() && !gameStarted_) ChooseNoSet();
    gameStarted_ = true;
    return caption;
  };
  hooks.startBanner = [this] { banner->StartBanner(); };
  hooks.setBannerOnOff = [this](int16_t index) { banner->SetBannerOnOff(index); };
  hooks.editBannerText = [this] { banner->EditBannerText(); };
  hooks.selectDigitColor = [this](int16_t index) { renderer->SelectDigitColor(index); };
  LoadSavePrompt* prompt = overrides.loadSavePrompt;
  hooks.openLoadSave = [this, prompt](int16_t index) {
    saves->OpenLoadSaveDialog(index, prompt != nullptr ? *prompt : *loadSavePrompt);
  };
  hooks.makeStatement = [this] { return MakeStatement(history->ThisGame(), history->AllGames(), game.state); };
  AppDialogs* dialogs = overrides.dialogs != nullptr ? overrides.dialogs : &modalWindows;
  hooks.importQuiz = [this, dialogs] {
    const ImportedSet imported = ImportQuiz(*dialogs, *game.ports.messages, directory);
    // What reading the quiz held is freed by now, and goes back to the system.
    ReturnFreeMemory();
    if (imported.bank.empty()) return;
    // File > New Game lists the new set at once; a new game starts with it when the player said so.
    window->FillGameSetEntries(FindGameSets(game.state, directory));
    if (!imported.play) return;
    const std::vector<GameSetEntry>& sets = game.state.gameSetList;
    for (size_t i = 0; i < sets.size(); ++i) {
      if (std::filesystem::path(sets[i].path).filename() == imported.bank) {
        window->ChooseGameSet(static_cast<int16_t>(i));
      }
    }
  };
  Trash* trash = overrides.trash != nullptr ? overrides.trash : &desktopTrash;
  hooks.removeGameSet = [this, dialogs, trash] {
    // File > New Game follows at once.
    if (RemoveGameSet(*dialogs, *game.ports.messages, directory, game.state, *trash)) {
      window->FillGameSetEntries(FindGameSets(game.state, directory));
    }
  };
  hooks.openManual = [this] { help->Open(); };
  hooks.settingsChanged = [this] {
    if (settings != nullptr) settings->WriteChoices(game.state);
  };
  hooks.panelKey = [this](int key) {
    return questionPanel != nullptr && questionPanel->isVisible() && questionPanel->HandleKey(key);
  };
  hooks.panelTakesKey = [this](int key) {
    return questionPanel != nullptr && questionPanel->isVisible() && questionPanel->TakesKey(key);
  };
  return hooks;
}

// Without any game set the machine still plays with its own symbols: a new game's money and the
// reels of the mode, so that a bet is not refused against a limit of nothing.
void ProgramParts::ChooseNoSet() {
  gameStarted_ = true;
  reels->LoadReels();
  ResetMoneyForNewGame(game.state);
  StartNewGameCredits(game.state);
}

ProgramParts::~ProgramParts() {
  // The controllers and the help viewer's filter go first; the window outlives everything that
  // points at it.
  gamepads.reset();
  bannerTimer.stop();
  soundQuietTimer.stop();
  help.reset();
  game.ports = Ports{};
}

}  // namespace brainspin
