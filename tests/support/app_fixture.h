// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/window/picture_box.h"
#include "app/window/program_parts.h"
#include "support/recorder.h"

namespace brainspin::testing {

// A clock that jumps to each deadline, while window events still run for real at every wait, so
// a whole spin takes no time and the events of the reel loop can be driven by the test.
class JumpingPump final : public Clock, public EventPump {
 public:
  int64_t now = 1000;
  int waits = 0;
  int waitsAfterClose = 0;
  std::function<void()> onWait;   // runs inside the reel loop, once per iteration
  std::function<void()> onSleep;  // runs at each wait that handles no events (the lamp flash)
  std::function<bool()> closing = [] { return false; };

  int64_t NowMs() override { return now; }
  void RunEventsOnce(int64_t deadlineMs) override {
    if (closing()) {
      ++waitsAfterClose;
      return;
    }
    ++waits;
    QCoreApplication::processEvents();
    if (onWait) onWait();
    now = std::max(now, deadlineMs);
  }
  void SleepUntil(int64_t deadlineMs) override {
    if (onSleep) onSleep();
    now = std::max(now, deadlineMs);
  }
  bool Closing() const override { return closing(); }
};

// Notes every sound the game starts, by its length in bytes ("async 1234", "to-end 0").
class RecordingSoundDevice final : public SoundDevice {
 public:
  std::vector<std::string> played;
  void PlayAsync(std::string_view image, Fallback) override {
    played.push_back("async " + std::to_string(image.size()));
  }
  void PlayToEnd(std::string_view image, Fallback) override {
    played.push_back("to-end " + std::to_string(image.size()));
  }
};

// A trash of the test's own: files moved into a folder of their own, each path noted. With `has`
// false it stands for a file system without a trash.
class FolderTrash final : public Trash {
 public:
  bool has = true;
  std::vector<std::string> trashed;
  QTemporaryDir folder;
  bool HasTrashFor(const std::string&) override { return has; }
  std::string MoveToTrash(const std::string& path) override {
    const QString name =
        QString::number(trashed.size()) + QLatin1Char('-') + QFileInfo(QString::fromStdString(path)).fileName();
    if (!QFile::rename(QString::fromStdString(path), folder.filePath(name))) return "cannot be moved";
    trashed.push_back(path);
    return {};
  }
};

class FakeDialogs final : public AppDialogs {
 public:
  std::vector<std::string> shown;
  void ShowAbout() override { shown.push_back("about"); }
  void ShowCatalog(const std::vector<GameSetEntry>& sets) override {
    shown.push_back("catalog");
    catalogSets = sets;
  }
  std::vector<GameSetEntry> catalogSets;
  void ShowStatement(const Statement& s) override {
    shown.push_back("statement");
    statement = s;
  }
  std::optional<std::string> ChooseQuizFile(const std::string& filters) override {
    shown.push_back("choose quiz");
    quizFilters = filters;
    return quizFile;
  }
  std::string quizFilters;  // the chooser's filters, as the desktop's chooser is given them
  // Each call answers with the next of `importAnswers` (Cancel when there are none left), after
  // `editImport` has changed the preview as a player would.
  bool ConfirmImport(ImportPreview& preview) override {
    shown.push_back("import");
    previews.push_back(preview);
    if (editImport) editImport(preview);
    if (importAnswers.empty()) return false;
    const bool answer = importAnswers.front();
    importAnswers.erase(importAnswers.begin());
    return answer;
  }
  bool AskToPlay(const std::string& title) override {
    shown.push_back("play " + title);
    return play;
  }
  std::optional<SetRemoval> ChooseSetToRemove(const std::vector<RemovableSet>& sets) override {
    shown.push_back("remove");
    offered = sets;
    return removal;
  }
  bool ConfirmRemoval(const RemovalQuestion& question) override {
    shown.push_back("confirm removal");
    removalQuestions.push_back(question);
    return confirmRemoval;
  }
  // Runs the work at once, on this thread, noting the window's words and each fraction told.
  bool RunWithProgress(const std::string& title, const std::string& label,
                       const std::function<void(const ReportProgress& report)>& work) override {
    shown.push_back("progress " + title + ": " + label);
    work([this](double fraction) { progress.push_back(fraction); });
    return true;
  }
  std::vector<double> progress;
  std::vector<RemovableSet> offered;
  std::vector<RemovalQuestion> removalQuestions;
  bool confirmRemoval = true;
  std::optional<SetRemoval> removal;
  Statement statement;
  std::optional<std::string> quizFile;
  std::vector<bool> importAnswers;
  std::function<void(ImportPreview&)> editImport;
  std::vector<ImportPreview> previews;
  bool play = true;
};

// A menu item as a player chooses it: an item that opens a window does so once the menu's call
// has returned.
inline void ChooseItem(QAction* item) {
  item->trigger();
  QCoreApplication::sendPostedEvents();
}

// What a test gives the program beyond the fixture's own fakes.
struct AppOptions {
  std::string manualPath;
  // Fills the game directory before the program is built.
  std::function<void(QTemporaryDir& dir)> fillDirectory;
  BannerDialogPort* bannerDialog = nullptr;
  LoadSavePrompt* loadSavePrompt = nullptr;
  // A settings file read before Load, as StartUp reads the player's; none unless given.
  QString settingsPath;
  // The fixture's own FolderTrash when none is given.
  Trash* trash = nullptr;

  static AppOptions WithManual(std::string path) {
    AppOptions options;
    options.manualPath = std::move(path);
    return options;
  }
  static AppOptions WithFiles(std::function<void(QTemporaryDir& dir)> fill) {
    AppOptions options;
    options.fillDirectory = std::move(fill);
    return options;
  }
};

// The program as StartUp builds it, with the message box, the modal windows, the sound device and
// time replaced.
struct AppFixture {
  explicit AppFixture(std::string manualPath = {}) : AppFixture(AppOptions::WithManual(std::move(manualPath))) {}
  explicit AppFixture(const AppOptions& options) {
    if (options.fillDirectory) options.fillDirectory(dir);
    ProgramInfo info;
    info.programBlurb = kProgramBlurb;
    info.helpFile =
        options.manualPath.empty() ? dir.filePath(QStringLiteral("BRAINSPN.html")).toStdString() : options.manualPath;
    parts = std::make_unique<ProgramParts>(
        info, GameDirectory(dir.path().toStdString()),
        PartsOverrides{&recorder, &dialogs, &pump, &pump, options.bannerDialog, options.loadSavePrompt, &sounds,
                       options.trash != nullptr ? options.trash : &trash});
    pump.closing = [this] { return parts->window->closed(); };
    if (!options.settingsPath.isEmpty()) place = parts->RememberSettings(options.settingsPath, false, settingsNotes);
    parts->window->Load();
  }

  BrainSpn& window() { return *parts->window; }

  // True when the screen shows exactly what a repaint of the window would draw from the state as
  // it is now: nothing the player should see is left stale. The screen is left as it was.
  bool ScreenIsCurrent() {
    const auto [shown, current] = ShownAndCurrent(parts->window->screenSurface().image().rect());
    return shown == current;
  }
  // The part `area` of the screen as it is, and as a repaint from the state would draw it.
  std::pair<QImage, QImage> ShownAndCurrent(const QRect& area) {
    Surface& screen = parts->window->screenSurface();
    const QImage shown = screen.image().copy();
    parts->renderer->ClearAndDrawMachine();
    const QImage current = screen.image().copy(area);
    screen.image() = shown;
    return {shown.copy(area), current};
  }
  MainMenus& menus() { return parts->window->menus(); }
  GameState& state() { return parts->game.state; }
  Game& game() { return parts->game; }

  QTemporaryDir dir;
  Recorder recorder;
  FakeDialogs dialogs;
  RecordingSoundDevice sounds;
  FolderTrash trash;
  JumpingPump pump;
  std::unique_ptr<ProgramParts> parts;
  QStringList settingsNotes;
  std::optional<WindowPlace> place;
};

}  // namespace brainspin::testing
