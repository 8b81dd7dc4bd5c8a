// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/start_up.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/window/close_requests.h"
#include "app/window/command_line.h"
#include "app/window/program_parts.h"
#include "app/window/translations.h"
#include "state/model/test_hooks.h"
#include "state/model/version.h"
#if BRAINSPIN_TEST_HOOKS
#include "app/window/picture_requests.h"
#endif

namespace brainspin {
namespace {

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// Why the game cannot play from `folder`, or an empty text when it can.
QString GameDirectoryProblem(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.exists())
    return QCoreApplication::translate("CommandLine", "Brainspin: no game directory at %1\n").arg(folder);
  if (!info.isDir())
    return QCoreApplication::translate("CommandLine", "Brainspin: %1 is not a directory\n").arg(folder);
  if (!info.isReadable() || !info.isExecutable()) {
    return QCoreApplication::translate("CommandLine", "Brainspin: the game directory %1 cannot be read\n").arg(folder);
  }
  return {};
}

// The program's own directory, known before any application object exists.
QString ProgramDirectory(const char* argv0) {
  const QFileInfo self(QStringLiteral("/proc/self/exe"));
  if (self.exists()) return QFileInfo(self.canonicalFilePath()).absolutePath();
  return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

std::string Local(const QString& path) { return QDir(path).absolutePath().toStdString(); }

}  // namespace

GameLocations FindGameLocations(const QString& commandLineDir, const char* argv0) {
  const DataDirectories data =
      XdgDataDirectories(std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"), std::getenv("HOME"));
  return ChooseGameLocations(commandLineDir.isEmpty() ? std::string() : Local(commandLineDir),
                             Local(ProgramDirectory(argv0)), data.user, data.system);
}

namespace {

// What the command line prints instead of a game (its help, its version, a fault, --where) and the
// exit status; nullopt when the game is to be played.
std::optional<int> Printed(const CommandLine& command, const char* argv0) {
  switch (command.action) {
    case CommandLine::Action::PrintAndExit:
      Print(stdout, command.output);
      return 0;
    case CommandLine::Action::Fail:
      Print(stderr, command.output);
      return 2;
    case CommandLine::Action::PrintLocations:
    case CommandLine::Action::Run:
      break;
  }
  // A directory given on the command line is checked before any display is needed.
  if (!command.directory.isEmpty()) {
    const QString problem = GameDirectoryProblem(command.directory);
    if (!problem.isEmpty()) {
      Print(stderr, problem);
      return 2;
    }
  }
  if (command.action == CommandLine::Action::PrintLocations) {
    Print(stdout, QString::fromStdString(DescribeGameLocations(FindGameLocations(command.directory, argv0))));
    return 0;
  }
  return std::nullopt;
}

}  // namespace

int StartUp(int argc, char** argv) {
  const QStringList arguments = Arguments(argc, argv);
  CommandLine command = ParseCommandLine(arguments);
  if (command.action != CommandLine::Action::Run ||
      (!command.directory.isEmpty() && !GameDirectoryProblem(command.directory).isEmpty())) {
    // Said in the player's language, still with no display: a core application object holds the
    // translations while the words are made again.
    const QCoreApplication words(argc, argv);
    const GameTranslations translations;
    command = ParseCommandLine(arguments);
    if (const std::optional<int> status = Printed(command, argv[0])) return *status;
  }
  GameLocations locations = FindGameLocations(command.directory, argv[0]);

  // Only the screen becomes a native window, not the menu bar beside it.
  QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brainspin"));
  QApplication::setApplicationVersion(QLatin1String(kProgramVersion));
  // The desktop ties the window to the installed entry and icon by this name.
  QGuiApplication::setDesktopFileName(QLatin1String(kApplicationId));
  const GameTranslations translations;
  // The main window's close box ends the program; the help viewer does not keep it alive.
  QApplication::setQuitOnLastWindowClosed(false);

  GameDirectory directory = std::move(locations.directory);

  ProgramInfo info;
  info.programTitle = "Brainspin";
  info.programBlurb = kProgramBlurb;
  info.helpFile = directory.PathFor(kManualName);

  // The game starts with the start choices of the settings tables, no wager and the machine ready.
  // The parts have read the reel stop, reel tick and lamp sounds into memory, prepared the LED strip
  // of the start colour and shown the unlit lamp.
  ProgramParts parts(std::move(info), std::move(directory));
  // The player's settings, read before the window loads; each problem told on standard error.
  QStringList notes;
  const std::optional<WindowPlace> place =
      parts.RememberSettings(SettingsFile::DefaultPath(), command.resetSettings, notes);
  for (const QString& note : notes) {
    Print(stderr, QCoreApplication::translate("CommandLine", "Brainspin: %1\n").arg(note));
  }

  parts.window->Load();
  parts.window->ShowAt(place);
  parts.WatchGamepads();
  const CloseRequests closeRequests(*parts.window);
#if BRAINSPIN_TEST_HOOKS
  const PictureRequests pictureRequests(parts.window->view());
#endif
  // Messages of the start (a damaged bank, a missing symbol sheet) open over the shown window.
  QTimer::singleShot(0, parts.window.get(), [&parts] { parts.messageBox.ShowPending(); });
  QApplication::exec();
  return 0;
}

}  // namespace brainspin
