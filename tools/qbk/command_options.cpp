// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_options.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "state/files/game_directory.h"

namespace qbk {

namespace fs = std::filesystem;
using namespace brainspin::quiz;

// Reads one command's words into an Options, and holds the file checks and writes that commands
// share. ParseOptions needs at least the command in `args` and walks the rest once; a fault does
// not stop it, and the last one found stays in `error` for the caller to report. WriteSourceDir
// does not look for files already there, so a caller that must not replace them asks MayWrite
// first.
Options ParseOptions(const std::vector<std::string>& args, std::span<const QuizFormat> formats) {
  Options o;
  o.formats = formats;
  const std::string& command = args.front();
  const bool allowForce = command == "build" || command == "dump" || command == "import" || command == "sheet";
  const bool importing = command == "import";
  const bool drawing = command == "sheet";
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The options whose value is the word after them, where the command has them.
    const bool valued = a == "-o" || a == "--floor" || (command == "survey" && a == "--allow") ||
                        (importing && (a == "--from" || a == "--title" || a == "--category" || a == "--encoding"));
    if (valued && i + 1 == args.size()) {
      o.error = a + " needs a value after it";
    } else if (valued) {
      const std::string& value = args[++i];
      if (a == "-o") {
        o.output = value;
      } else if (a == "--floor") {
        // The position ties the floor to the sets after it: "A --floor 50 B" stores {1, 50}, and B
        // is the set with index 1.
        o.floors.emplace_back(o.positional.size(), std::atoi(value.c_str()));
      } else if (a == "--allow") {
        o.allow = value;
      } else if (a == "--from") {
        o.from = value;
      } else if (a == "--title") {
        o.title = value;
      } else if (a == "--category") {
        o.categories.push_back(value);
      } else {
        o.encoding = value;
      }
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--force" && allowForce) {
      o.force = true;
    } else if (command == "formats" && a == "--html") {
      o.html = true;
    } else if (importing && a == "--split") {
      o.split = true;
    } else if (drawing && a == "--symbols") {
      // The pictures that follow, up to the next option.
      while (i + 1 < args.size() && (args[i + 1].empty() || args[i + 1][0] != '-')) o.symbols.push_back(args[++i]);
    } else if (!a.empty() && a[0] == '-') {
      o.error = "unknown option " + a;
    } else {
      // An empty word lands here too, and counts when a command checks how many it was given.
      o.positional.push_back(a);
    }
  }
  return o;
}

std::string Counted(size_t count, const std::string& singular) {
  return std::to_string(count) + " " + singular + (count == 1 ? "" : "s");
}

bool MayWrite(const std::string& dir, std::initializer_list<const char*> files, bool force, std::ostream& err) {
  for (const char* name : files) {
    if (!force && fs::exists(brainspin::JoinPath(dir, name))) {
      err << "brainspin-qbk: " << dir << "/" << name << " exists; use --force to replace it\n";
      return false;
    }
  }
  return true;
}

bool WriteSourceDir(const SourceFiles& files, const std::string& dir, std::ostream& err) {
  std::error_code ec;
  // The error code is not looked at: when the folder cannot be made, the first write below fails
  // and gives the message.
  fs::create_directories(dir, ec);
  for (const auto& [name, text] :
       {std::pair{kSetFile, &files.setText}, std::pair{kQuestionsFile, &files.questionsCsv}}) {
    // Each file is written on its own, so when the second fails the first stays in the folder.
    if (const std::string failure = brainspin::WriteFileAtomically(brainspin::JoinPath(dir, name), *text);
        !failure.empty()) {
      err << "brainspin-qbk: " << failure << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace qbk
