// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "state/files/cp1252.h"
#include "state/files/fixed_field.h"
#include "state/files/game_directory.h"
#include "state/files/game_locations.h"
#include "state/files/utf8_text.h"
#include "support/temp_dir.h"

namespace brainspin {
namespace {

// Windows-1252 round trip: the euro sign, curly quotes, accented letters; the undefined bytes
// decode to U+FFFD; characters beyond the code page are replaced and reported.
TEST(Cp1252, DecodesAndEncodes) {
  const std::string bytes =
      "\x80 \x93"
      "caf\xE9"
      "\x94 \x81";
  EXPECT_EQ(Cp1252ToUtf8(bytes),
            "\u20AC \u201C"
            "caf\u00E9"
            "\u201D \uFFFD");
  bool lossless = false;
  EXPECT_EQ(Utf8ToCp1252("\u20AC \u201C"
                         "caf\u00E9"
                         "\u201D",
                         '?', &lossless),
            "\x80 \x93"
            "caf\xE9"
            "\x94");
  EXPECT_TRUE(lossless);
  EXPECT_EQ(Utf8ToCp1252("a\u4E2Db", '?', &lossless), "a?b");
  EXPECT_FALSE(lossless);
  EXPECT_EQ(FirstUnencodable("ok \u00E9 \u4E2D"), "\u4E2D");
  EXPECT_EQ(FirstUnencodable("ok"), "");
  EXPECT_EQ(Utf8ToCp1252("\xC3", '?', &lossless), "?");  // a cut-off sequence
  // Every byte the code page defines comes back as itself, from the space to the last letter, ÿ.
  const std::string undefined = "\x81\x8D\x8F\x90\x9D";
  for (int b = 0x20; b <= 0xFF; ++b) {
    const std::string byte(1, static_cast<char>(b));
    if (undefined.find(byte) != std::string::npos) continue;
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte), '?', &lossless), byte) << "byte " << b;
    EXPECT_TRUE(lossless) << "byte " << b;
  }
  // Overlong forms, a surrogate and a value past U+10FFFF are no characters.
  for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(Utf8ToCp1252(bad, '?', &lossless).find('/'), std::string::npos) << bad;
    EXPECT_FALSE(lossless) << bad;
  }
}

// Fields are padded and cut to their width; a short record reads as spaces past its end.
// The small letters of the scripts the game's texts come in; what has no case stays.
TEST(SmallLetter, EachScriptsCapitals) {
  const std::pair<char32_t, char32_t> cases[] = {
      {U'A', U'a'},           {U'z', U'z'},           {U'\u00C9', U'\u00E9'}, {U'\u00D7', U'\u00D7'},
      {U'\u00DF', U'\u00DF'}, {U'\u0178', U'\u00FF'}, {U'\u0141', U'\u0142'}, {U'\u0142', U'\u0142'},
      {U'\u0104', U'\u0105'}, {U'\u017B', U'\u017C'}, {U'\u0130', U'\u0131'}, {U'\u0138', U'\u0138'},
      {U'\u03A9', U'\u03C9'}, {U'\u0386', U'\u03AC'}, {U'\u0416', U'\u0436'}, {U'\u0401', U'\u0451'},
      {U'1', U'1'},           {U'\u4E2D', U'\u4E2D'},
  };
  for (const auto& [capital, small] : cases) {
    EXPECT_EQ(SmallLetter(capital), small) << static_cast<uint32_t>(capital);
  }
}

TEST(FixedField, ReadsAndWritesAtFullWidth) {
  constexpr FixedField f{"f", 2, 4};
  std::string record;
  WriteField(record, f, "abcdef");
  EXPECT_EQ(record, "  abcd");
  WriteField(record, f, "x");
  EXPECT_EQ(record, "  x   ");
  EXPECT_EQ(ReadField("  xy", f), "xy  ");
  EXPECT_EQ(ReadField("", f), "    ");
}

// The leading number of a field, as the game reads counts and saved values.
TEST(FixedField, LeadingNumber) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"  7", 7.0},          {"500.00    ", 500.0}, {"-2.5x", -2.5},     {"12ab", 12.0},     {".5", 0.5},
      {"   ", std::nullopt}, {"abc", std::nullopt}, {"-", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    const auto value = LeadingNumber(text);
    ASSERT_EQ(value.has_value(), expected.has_value());
    if (value) {
      EXPECT_DOUBLE_EQ(*value, *expected);
    }
  }
}

class GameDirectoryTest : public ::testing::Test {
 protected:
  void Make(const std::string& name, const std::string& bytes) { std::ofstream(dir_ + "/" + name) << bytes; }
  testing::TempDir temp_{"dir"};
  std::string dir_ = temp_.path();
};

// Files are found whatever their letter case; new files keep the name given.
TEST_F(GameDirectoryTest, FindsNamesInAnyCase) {
  Make("General.qbk", "x");
  Make("brnspin7.wav", "coin");
  const GameDirectory dir(dir_);
  EXPECT_EQ(dir.Find("GENERAL.QBK"), dir_ + "/General.qbk");
  EXPECT_EQ(dir.ReadWholeFile("BRNSPIN7.WAV"), "coin");
  EXPECT_EQ(dir.ReadWholeFile("missing.wav"), "");
  EXPECT_EQ(dir.PathFor("GENERAL.SAV"), dir_ + "/GENERAL.SAV");
  EXPECT_EQ(dir.ListEndingWith(".QBK"), std::vector<std::string>{"General.qbk"});
  EXPECT_FALSE(dir.Find("../etc/passwd").has_value());
}

// An atomic replacement leaves exactly the new bytes; a failed one leaves the old file.
TEST_F(GameDirectoryTest, AtomicWriteReplacesOrKeeps) {
  const std::string path = dir_ + "/GAME.SAV";
  Make("GAME.SAV", "old content that is long");
  EXPECT_EQ(WriteFileAtomically(path, "new"), "");
  EXPECT_EQ(ReadFileBytes(path), "new");
  // The system's reason reads as in every other message of the files (a small first letter in
  // English).
  std::string reason;
  EXPECT_FALSE(ReadFileBytes(dir_ + "/no/such/dir/GAME.SAV", 100, &reason).has_value());
  const std::string problem = WriteFileAtomically(dir_ + "/no/such/dir/GAME.SAV", "x");
  ASSERT_FALSE(reason.empty());
  EXPECT_EQ(problem.substr(problem.size() - std::min(problem.size(), reason.size() + 2)), ": " + reason) << problem;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

// A write past the file size limit (ulimit -f) fails like one on a full disk: the program goes on,
// hears why, and the old file is left as it was. Run in a child, whose limit ends with it.
TEST_F(GameDirectoryTest, WritePastTheFileSizeLimitFailsAndKeepsTheOldFile) {
  const std::string path = dir_ + "/GAME.SAV";
  Make("GAME.SAV", "old content");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string problem = WriteFileAtomically(path, std::string(100000, 'x'));
    // The system's words for it, in the locale the test runs in.
    // (its first letter may be made small to go into the sentence).
    _exit(problem.find(std::strerror(EFBIG) + 1) != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
  EXPECT_EQ(ReadFileBytes(path), "old content");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

// A written file gets the permissions the user's umask gives any new file, never owner-only ones
// of its own; the process's umask is left as it was.
TEST_F(GameDirectoryTest, AtomicWriteFollowsTheUmask) {
  const struct {
    mode_t mask;
    mode_t mode;
  } cases[] = {{022, 0644}, {002, 0664}, {027, 0640}, {077, 0600}};
  const mode_t before = umask(022);
  for (const auto& c : cases) {
    umask(c.mask);
    const std::string path = dir_ + "/GAME.SAV";
    std::filesystem::remove(path);
    ASSERT_EQ(WriteFileAtomically(path, "saved"), "");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, c.mode) << std::oct << c.mask;
    EXPECT_EQ(umask(c.mask), c.mask) << "the umask is unchanged";
  }
  umask(before);
}

// A write goes through a symbolic link to its target and keeps the link; a file replaced keeps its
// permissions; one its owner made read-only is refused and left as it was; temporary files an
// interrupted write left behind are removed, those of a writer still running are not.
TEST_F(GameDirectoryTest, AtomicWriteRespectsLinksModesAndLeftovers) {
  std::filesystem::create_directories(dir_ + "/real");
  Make("real/TARGET.SAV", "old");
  std::filesystem::create_symlink("real/TARGET.SAV", dir_ + "/GAME.SAV");
  EXPECT_EQ(WriteFileAtomically(dir_ + "/GAME.SAV", "through the link"), "");
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ + "/GAME.SAV"));
  EXPECT_EQ(ReadFileBytes(dir_ + "/real/TARGET.SAV"), "through the link");
  // A dangling link makes a file only beside itself; a link to a directory takes nothing.
  std::filesystem::create_symlink("NEW.SAV", dir_ + "/BESIDE.SAV");
  EXPECT_EQ(WriteFileAtomically(dir_ + "/BESIDE.SAV", "new beside"), "");
  EXPECT_EQ(ReadFileBytes(dir_ + "/NEW.SAV"), "new beside");
  std::filesystem::create_symlink("real/elsewhere/NOT.SAV", dir_ + "/AWAY.SAV");
  EXPECT_NE(WriteFileAtomically(dir_ + "/AWAY.SAV", "x").find("makes no file elsewhere"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/real/elsewhere"));
  std::filesystem::create_symlink("real", dir_ + "/DIR.SAV");
  EXPECT_NE(WriteFileAtomically(dir_ + "/DIR.SAV", "x").find("which is not a file"), std::string::npos);
  for (const char* link : {"/BESIDE.SAV", "/AWAY.SAV", "/DIR.SAV", "/NEW.SAV"}) std::filesystem::remove(dir_ + link);

  const std::string own = dir_ + "/OWN.SAV";
  Make("OWN.SAV", "private");
  chmod(own.c_str(), 0600);
  EXPECT_EQ(WriteFileAtomically(own, "still private"), "");
  struct stat info {};
  ASSERT_EQ(stat(own.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  chmod(own.c_str(), 0444);
  const std::string refused = WriteFileAtomically(own, "replaced");
  EXPECT_NE(refused.find("read-only"), std::string::npos) << refused;
  EXPECT_EQ(ReadFileBytes(own), "still private");
  ASSERT_EQ(stat(own.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u);

  const std::string stale = own + ".tmp-999999999-1";
  const std::string running = dir_ + "/real/TARGET.SAV.tmp-" + std::to_string(getppid()) + "-7";
  chmod(own.c_str(), 0644);
  Make("OWN.SAV.tmp-999999999-1", "half a save");
  Make("real/TARGET.SAV.tmp-" + std::to_string(getppid()) + "-7", "another writer's");
  EXPECT_EQ(WriteFileAtomically(own, "next save"), "");
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_EQ(WriteFileAtomically(dir_ + "/GAME.SAV", "again"), "");
  EXPECT_TRUE(std::filesystem::exists(running));
}

// Installed, the game reads over a search path: a name is found in the first directory that has
// it (any letter case), listings hold each name once, the first directory's; what the game writes
// goes to the writable directory only, made when the first file is written.
TEST_F(GameDirectoryTest, SearchPathReadsInOrderAndWritesToOneDirectory) {
  const std::string user = dir_ + "/home/brainspin";
  const std::string system = dir_ + "/system";
  std::filesystem::create_directories(system);
  Make("system/GENERAL.QBK", "system general");
  Make("system/EXPLORE.QBK", "system explore");
  Make("system/GENERAL.BAN", "a system banner");
  const GameDirectory dir({user, system}, user);
  EXPECT_EQ(dir.Find("general.qbk"), system + "/GENERAL.QBK");
  EXPECT_FALSE(dir.FindWritten("GENERAL.BAN").has_value()) << "a system file is never one the game wrote";

  EXPECT_EQ(dir.WriteFile("GENERAL.SAV", "saved"), "");
  EXPECT_EQ(ReadFileBytes(user + "/GENERAL.SAV"), "saved");
  EXPECT_EQ(dir.FindWritten("general.sav"), user + "/GENERAL.SAV");

  Make("home/brainspin/general.qbk", "my own general");
  EXPECT_EQ(dir.Find("GENERAL.QBK"), user + "/general.qbk");
  auto names = dir.ListEndingWith(".QBK");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"EXPLORE.QBK", "general.qbk"}));

  // One directory alone is read and written as before.
  const GameDirectory one(system);
  EXPECT_EQ(one.writable(), system);
  EXPECT_EQ(one.searchPath(), std::vector<std::string>{system});
}

// --dir first; else the program's own directory when it holds a bank; else the data directories,
// the player's own first (and written), each once, and the prefix beside the program last.
TEST_F(GameDirectoryTest, GameLocationsFollowTheirOrder) {
  const std::string program = dir_ + "/prefix/bin";
  std::filesystem::create_directories(program);
  const std::vector<std::string> system{dir_ + "/usr/local/share", dir_ + "/usr/share", dir_ + "/usr/share/"};

  const GameLocations named = ChooseGameLocations(dir_ + "/mine", program, dir_ + "/home", system);
  EXPECT_EQ(named.mode, GameLocations::Mode::CommandLine);
  EXPECT_EQ(named.directory.searchPath(), std::vector<std::string>{dir_ + "/mine"});

  const GameLocations installed = ChooseGameLocations("", program, dir_ + "/home", system);
  EXPECT_EQ(installed.mode, GameLocations::Mode::Installed);
  EXPECT_EQ(installed.directory.searchPath(),
            (std::vector<std::string>{dir_ + "/home/brainspin", dir_ + "/usr/local/share/brainspin",
                                      dir_ + "/usr/share/brainspin", dir_ + "/prefix/share/brainspin"}));
  EXPECT_EQ(installed.directory.writable(), dir_ + "/home/brainspin");
  EXPECT_NE(DescribeGameLocations(installed).find(dir_ + "/usr/share/brainspin\n"), std::string::npos);

  Make("prefix/bin/Own.qbk", "a bank beside the program");
  const GameLocations portable = ChooseGameLocations("", program, dir_ + "/home", system);
  EXPECT_EQ(portable.mode, GameLocations::Mode::Portable);
  EXPECT_EQ(portable.directory.searchPath(), std::vector<std::string>{program});
  EXPECT_EQ(portable.directory.writable(), program);
}

// The XDG variables as their rules read them: relative paths ignored, the defaults in their place,
// and no directory of the player's own when neither XDG_DATA_HOME nor HOME is absolute.
TEST(XdgDataDirectories, FollowTheBaseDirectoryRules) {
  const std::vector<std::string> standard{"/usr/local/share", "/usr/share"};
  const struct {
    const char* dataHome;
    const char* dataDirs;
    const char* home;
    std::string user;
    std::vector<std::string> system;
  } cases[] = {
      {nullptr, nullptr, "/home/ann", "/home/ann/.local/share", standard},
      {"/data/ann", "/opt/share:/usr/share", "/home/ann", "/data/ann", {"/opt/share", "/usr/share"}},
      {"data/ann", "share:relative", "/home/ann", "/home/ann/.local/share", standard},
      {"", "", "/home/ann", "/home/ann/.local/share", standard},
      {nullptr, "::/srv/share:", nullptr, "", {"/srv/share"}},
      {"relative", nullptr, "also/relative", "", standard},
  };
  for (const auto& c : cases) {
    const DataDirectories dirs = XdgDataDirectories(c.dataHome, c.dataDirs, c.home);
    EXPECT_EQ(dirs.user, c.user) << (c.dataHome ? c.dataHome : "(unset)");
    EXPECT_EQ(dirs.system, c.system) << (c.dataDirs ? c.dataDirs : "(unset)");
  }
}

// Without a directory of the player's own the game reads the system's sets and writes nothing
// anywhere (not in the current directory, not at /), saying why.
TEST_F(GameDirectoryTest, NoHomeWritesNothing) {
  const std::string program = dir_ + "/prefix/bin";
  std::filesystem::create_directories(program);
  const GameLocations installed = ChooseGameLocations("", program, "", {dir_ + "/usr/share"});
  EXPECT_EQ(installed.directory.searchPath(),
            (std::vector<std::string>{dir_ + "/usr/share/brainspin", dir_ + "/prefix/share/brainspin"}));
  EXPECT_TRUE(installed.directory.writable().empty());
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  const std::string problem = installed.directory.WriteFile("GENERAL.SAV", "bytes");
  std::filesystem::current_path(before);
  EXPECT_NE(problem.find("HOME is not set"), std::string::npos) << problem;
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/GENERAL.SAV"));
  EXPECT_FALSE(installed.directory.FindWritten("GENERAL.SAV").has_value());
  EXPECT_NE(DescribeGameLocations(installed).find("cannot be written"), std::string::npos);
}

// Titles in the order people read a list: accents and case only break ties, ligatures read as
// their letters, and other characters keep their place.
TEST(ReadingOrder, AccentsAndCaseComeSecond) {
  const std::vector<std::string> sorted = {
      "\xC6on",
      "apple",
      "Apple",
      "eclair",
      "\xC9"
      "clair",
      "\xC9mile\x92s Caf\xE9",
      "Emilia",
      "Stra\xDF"
      "e",
      "Strasse2",
      "zeta set",
      "Zeta set",
  };
  std::vector<std::string> shuffled = sorted;
  std::reverse(shuffled.begin(), shuffled.end());
  std::swap(shuffled[1], shuffled[6]);
  std::stable_sort(shuffled.begin(), shuffled.end(),
                   [](const std::string& a, const std::string& b) { return ReadingOrderLess(a, b); });
  EXPECT_EQ(shuffled, sorted);
  EXPECT_FALSE(ReadingOrderLess("Same", "Same"));
  EXPECT_TRUE(ReadingOrderLess("\xC9mile", "zeta"));  // the byte order would put \xC9 after z
}

}  // namespace
}  // namespace brainspin
