// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "state/model/version.h"

namespace brainspin {

// Turns the argument list into a CommandLine without printing or exiting: texts go into output and
// the caller acts on action. The checks run in a fixed order and the first that applies returns,
// so a parse error beats --help, --help beats --version, and both beat a stray argument or an
// empty --dir. What passes them all keeps the default action Run, unless --where changes it.
CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine", "Brainspin, a slot machine with a trivia quiz."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QCoreApplication::translate("CommandLine", "Show this help."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QCoreApplication::translate("CommandLine", "Show the program's version."));
  // The value name given last makes the option take a value; without it, PATH in "--dir PATH"
  // would count as a positional argument and be refused below.
  const QCommandLineOption dir(QStringLiteral("dir"),
                               QCoreApplication::translate("CommandLine",
                                                           "Play with the game sets of directory <path> instead of "
                                                           "the program's own directory."),
                               //: The value of --dir, as the help writes it: --dir <path>.
                               QCoreApplication::translate("CommandLine", "path"));
  const QCommandLineOption where(QStringLiteral("where"),
                                 QCoreApplication::translate("CommandLine",
                                                             "Show the directories the game reads its game sets from "
                                                             "and writes its saved games to, then quit."));
  const QCommandLineOption reset(QStringLiteral("reset-settings"),
                                 QCoreApplication::translate("CommandLine",
                                                             "Start with the default settings, forgetting the options "
                                                             "chosen and where the window was (saved games keep "
                                                             "theirs)."));
  parser.addOptions({help, version, dir, where, reset});

  CommandLine result;
  // parse() only reports failure, where process() would print the error and end the program
  // itself. An unknown option or a --dir with nothing after it ends here, even beside --help.
  if (!parser.parse(arguments)) {
    result.action = CommandLine::Action::Fail;
    result.output = QCoreApplication::translate("CommandLine", "%1\nTry --help.\n").arg(parser.errorText());
    return result;
  }
  if (parser.isSet(help)) {
    result.action = CommandLine::Action::PrintAndExit;
    // With no application object to ask for the program's name, Qt writes this placeholder in the
    // usage line.
    result.output = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("brainspin")) +
                    QCoreApplication::translate(
                        "CommandLine",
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
  // Only the first stray argument is named: "brainspin a b" complains of a.
  if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLine::Action::Fail;
    result.output = QCoreApplication::translate("CommandLine", "Unexpected argument: %1\nTry --help.\n")
                        .arg(parser.positionalArguments().front());
    return result;
  }
  // Empty when --dir is absent; given twice, the last value counts.
  result.directory = parser.value(dir);
  // "--dir=" parses without error but leaves an empty path, which would otherwise pass for no
  // --dir at all.
  if (parser.isSet(dir) && result.directory.isEmpty()) {
    result.action = CommandLine::Action::Fail;
    result.output = QCoreApplication::translate("CommandLine", "--dir needs the path of a directory.\nTry --help.\n");
    return result;
  }
  // The directory stays filled in, so --where can be combined with --dir.
  if (parser.isSet(where)) result.action = CommandLine::Action::PrintLocations;
  result.resetSettings = parser.isSet(reset);
  return result;
}

}  // namespace brainspin
