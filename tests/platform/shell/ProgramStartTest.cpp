#include "platform/win/shell/ProgramStart.h"

#include "tests/platform/shell/TempDrive.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/dos/CurrentDir.h"
#include "platform/dos/Drives.h"
#include "platform/dos/PathResolve.h"
#include "platform/win/profile/Profile.h"
#include "platform/win/user/WinUser.h"

namespace fs = std::filesystem;

TEST_F(TempDriveTest, StartsByDosPathTranslatingDosArgumentsAndKeepingOthers) {
  std::string out = (root_ / "out1").string();
  std::string line = "C:\\BIN\\ECHOARGS.SH " + out + " C:\\DOCS plain/text";
  EXPECT_GE(WinExec(line.c_str(), SW_SHOWNORMAL), 32u);
  auto lines = Output(out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (root_ / "c").string());  // the current DOS directory, C:\ .
  EXPECT_EQ(lines[1], (root_ / "c" / "docs").string());
  EXPECT_EQ(lines[2], "plain/text");
}

TEST_F(TempDriveTest, NamesWithBlanksQuotesAndSemicolonsReachTheProgramWithoutAShell) {
  fs::path odd = root_ / "c" / "docs" / "we \"ird\"; rm -rf x $(id).txt";
  std::ofstream(odd) << "x";
  auto dosPath = dos::DosPathOf(odd.string());
  ASSERT_TRUE(dosPath);
  dos::_chdir("C:\\DOCS");
  std::string out = (root_ / "out2").string();
  std::string line = "C:\\BIN\\ECHOARGS.SH " + out + " " + *dosPath;
  EXPECT_GE(WinExec(line.c_str(), SW_SHOWNORMAL), 32u);
  auto lines = Output(out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (root_ / "c" / "docs").string());
  EXPECT_EQ(lines[1], odd.string());
}

TEST_F(TempDriveTest, MappedNamesAndTheHostPathResolve) {
  std::string script = (root_ / "c" / "bin" / "echoargs.sh").string();
  WritePrivateProfileString("Programs", "VIEW.EXE", script.c_str(), "SYSTEM.INI");
  std::string out = (root_ / "out3").string();
  EXPECT_GE(WinExec(("view.exe " + out + " A").c_str(), SW_SHOWNORMAL), 32u);
  EXPECT_EQ(Output(out).size(), 2u);
  EXPECT_GE(WinExec("TRUE.EXE", SW_SHOWNORMAL), 32u);  // found on PATH without its extension
}

TEST_F(TempDriveTest, ErrorsFollowWindows) {
  std::ofstream(root_ / "c" / "docs" / "readme.txt") << "text";
  std::ofstream pe(root_ / "c" / "bin" / "app.exe", std::ios::binary);
  std::string header(0x80, '\0');
  header[0] = 'M';
  header[1] = 'Z';
  header[0x3C] = 0x40;
  header.replace(0x40, 4, std::string("PE\0\0", 4));
  pe << header;
  pe.close();
  struct Case {
    const char* line;
    UINT expected;
  } cases[] = {
      {"C:\\BIN\\NOPE.EXE", 2},
      {"C:\\NODIR\\X.EXE", 3},
      {"nosuchprogram-nuvw.exe", 2},
      {"C:\\DOCS\\README.TXT", 11},
      {"", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(WinExec(c.line, SW_SHOWNORMAL), c.expected) << c.line;
  if (system("command -v wine >/dev/null 2>&1") != 0) {
    EXPECT_EQ(WinExec("C:\\BIN\\APP.EXE", SW_SHOWNORMAL), 11u);
  }
}

TEST_F(TempDriveTest, LeavesNoZombie) {
  ASSERT_GE(WinExec("TRUE.EXE", SW_SHOWNORMAL), 32u);
  int status;
  EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);  // no child of ours is left to reap
  EXPECT_EQ(errno, ECHILD);
}

TEST(CommandLine, SplitsAtBlanksWithQuotesAndDoubleByteCharacters) {
  using V = std::vector<std::string>;
  EXPECT_EQ(win::SplitCommandLine("  a  b\tc "), (V{"a", "b", "c"}));
  EXPECT_EQ(win::SplitCommandLine("\"a b\" c"), (V{"a b", "c"}));
  EXPECT_EQ(win::SplitCommandLine("\x95\x5C.TXT x"), (V{"\x95\x5C.TXT", "x"}));
  EXPECT_EQ(win::SplitCommandLine(""), V{});
}
