#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "app/picture_box.h"
#include "app/program_parts.h"
#include "support/recorder.h"

namespace brainspin::testing {

// A clock that jumps to each deadline, while window events still run for real at every wait, so
// a whole spin takes no time and the events of the reel loop can be driven by the test.
class JumpingPump final : public Clock, public EventPump {
 public:
  int64_t now = 1000;
  int waits = 0;
  int waitsAfterClose = 0;
  std::function<void()> onWait;  // runs inside the reel loop, once per iteration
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
  void SleepUntil(int64_t deadlineMs) override { now = std::max(now, deadlineMs); }
  bool Closing() const override { return closing(); }
};

class FakeDialogs final : public AppDialogs {
 public:
  std::vector<std::string> shown;
  void ShowAbout() override { shown.push_back("about"); }
  void ShowCatalog() override { shown.push_back("catalog"); }
};

// The program as StartUp builds it, with the message box, the modal windows and time replaced.
struct AppFixture {
  explicit AppFixture(std::string manualPath = {}) {
    ProgramInfo info;
    info.programBlurb = kProgramBlurb;
    info.helpFile = manualPath.empty() ? dir.filePath(QStringLiteral("BRAINSPN.html")).toStdString() : manualPath;
    parts = std::make_unique<ProgramParts>(info, GameDirectory(dir.path().toStdString()),
                                           PartsOverrides{&recorder, &dialogs, &pump, &pump});
    pump.closing = [this] { return parts->window->closed(); };
    parts->window->Load();
  }

  BrainSpn& window() { return *parts->window; }
  MainMenus& menus() { return parts->window->menus(); }
  GameState& state() { return parts->game.state; }
  Game& game() { return parts->game; }

  QTemporaryDir dir;
  Recorder recorder;
  FakeDialogs dialogs;
  JumpingPump pump;
  std::unique_ptr<ProgramParts> parts;
};

}  // namespace brainspin::testing
