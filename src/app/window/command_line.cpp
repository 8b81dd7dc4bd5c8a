// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/command_line.h"

#include <QCommandLineParser>

#include "state/model/version.h"

namespace brainspin {

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Brainspin, a slot machine with a trivia quiz."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the program's version."));
  const QCommandLineOption dir(QStringLiteral("dir"),
                               QStringLiteral("Play with the game sets of directory <path> instead of the "
                                              "program's own directory."),
                               QStringLiteral("path"));
  const QCommandLineOption where(QStringLiteral("where"),
                                 QStringLiteral("Show the directories the game reads its game sets from and writes its "
                                                "saved games to, then quit."));
  const QCommandLineOption reset(QStringLiteral("reset-settings"),
                                 QStringLiteral("Start with the default settings, forgetting the options chosen and "
                                                "where the window was (saved games keep theirs)."));
  parser.addOptions({help, version, dir, where, reset});

  CommandLine result;
  if (!parser.parse(arguments)) {
    result.action = CommandLine::Action::Fail;
    result.output = parser.errorText() + QStringLiteral("\nTry --help.\n");
    return result;
  }
  if (parser.isSet(help)) {
    result.action = CommandLine::Action::PrintAndExit;
    result.output = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("brainspin")) +
                    QStringLiteral(
                        "\nWithout --dir the game plays from its own directory when that holds a question bank\n"
                        "(*.QBK); otherwise from the installed data directories: your own\n"
                        "($XDG_DATA_HOME/brainspin, where it also writes your saved games and banner texts),\n"
                        "then the system's ($XDG_DATA_DIRS/brainspin). --where shows which.\n");
    return result;
  }
  if (parser.isSet(version)) {
    result.action = CommandLine::Action::PrintAndExit;
    result.output = QStringLiteral("Brainspin ") + QLatin1String(kProgramVersion) + QLatin1Char('\n');
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLine::Action::Fail;
    result.output = QStringLiteral("Unexpected argument: ") + parser.positionalArguments().front() +
                    QStringLiteral("\nTry --help.\n");
    return result;
  }
  result.directory = parser.value(dir);
  if (parser.isSet(dir) && result.directory.isEmpty()) {
    result.action = CommandLine::Action::Fail;
    result.output = QStringLiteral("--dir needs the path of a directory.\nTry --help.\n");
    return result;
  }
  if (parser.isSet(where)) result.action = CommandLine::Action::PrintLocations;
  result.resetSettings = parser.isSet(reset);
  return result;
}

}  // namespace brainspin
