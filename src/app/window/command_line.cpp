#include "app/window/command_line.h"

#include <QCommandLineParser>

#include "state/version.h"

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
  parser.addOptions({help, version, dir});

  CommandLine result;
  if (!parser.parse(arguments)) {
    result.action = CommandLine::Action::Fail;
    result.output = parser.errorText() + QStringLiteral("\nTry --help.\n");
    return result;
  }
  if (parser.isSet(help)) {
    result.action = CommandLine::Action::PrintAndExit;
    result.output = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("brainspin"));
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
  return result;
}

}  // namespace brainspin
