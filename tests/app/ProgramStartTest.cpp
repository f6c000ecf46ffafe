// The real binary as a user starts it from a shell or the desktop's menu: the version, the
// help, a directory to open, and a machine without a display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/NuvwProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(ProgramStart, VersionAndHelp) {
  testkit::NuvwOptions options;
  options.arguments = "--version";
  testkit::NuvwRun run = testkit::RunNuvw("quit\n", options);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.stdoutText.rfind("nuvw ", 0), 0u) << run.stdoutText;
  EXPECT_EQ(run.stdoutText.find('\n'), run.stdoutText.size() - 1);  // one line
  fs::remove_all(run.workDir);

  options.arguments = "--help";
  run = testkit::RunNuvw("quit\n", options);
  EXPECT_EQ(run.exitCode, 0);
  for (const char* word : {"usage: nuvw", "--headless", "--script FILE", "--scale N", "--version",
                           "--help", "DIRECTORY", "NUVW_WINDIR", "NUVW_SCALE", "NUVW_DATADIR"})
    EXPECT_NE(run.stdoutText.find(word), std::string::npos) << word << "\n" << run.stdoutText;
  EXPECT_TRUE(run.stderrText.empty()) << run.stderrText;
  fs::remove_all(run.workDir);
}

TEST(ProgramStart, WithoutADisplayItSaysSoAndEndsWithStatusOne) {
  testkit::NuvwOptions options;
  options.headless = false;
  options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  options.timeoutSeconds = 10;  // it used to run on invisibly for ever
  auto start = std::chrono::steady_clock::now();
  testkit::NuvwRun run = testkit::RunNuvw("", options);
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.stderrText,
            "nuvw: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); --headless runs "
            "without one\n");
  EXPECT_LT(took, std::chrono::seconds(5));
  fs::remove_all(run.workDir);
}

// A scale whose screen would be smaller than the frame's minimum is refused, not shown with
// its dialogs falling off the screen; the offscreen display is 1,024 x 768.
TEST(ProgramStart, AScaleTooLargeForTheDisplayIsRefusedWithAMessage) {
  testkit::NuvwOptions options;
  options.headless = false;
  options.env = {{"SDL_VIDEODRIVER", "offscreen"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"ASAN_OPTIONS", "detect_leaks=0"}};
  options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "NUVW_SCALE"};
  options.arguments = "--scale 2";
  options.timeoutSeconds = 30;
  testkit::NuvwRun run = testkit::RunNuvw("quit\n", options);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.stderrText,
            "nuvw: scale 2 leaves a screen of 512 x 384 on this 1024 x 768 display, smaller "
            "than the 640 x 480 the program needs; scale 1 is the largest that fits\n");
  fs::remove_all(run.workDir);
}

// The first WIN.INI associates text files with the mapped editor, and common documents with
// the desktop's opener when there is one; a WIN.INI that exists is never changed.
TEST(ProgramStart, TheFirstWinIniAssociatesDocumentsWithTheDesktopsOpener) {
  const fs::path bin = fs::temp_directory_path() / ("nuvw-opener-" + std::to_string(getpid()));
  fs::create_directories(bin);
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\n";
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  auto value = [](const std::string& winIni, const std::string& key) {
    size_t at = winIni.find("\r\n" + key + "=");
    if (at == std::string::npos) return std::string();
    at += key.size() + 3;
    return winIni.substr(at, winIni.find("\r\n", at) - at);
  };
  struct Case {
    std::string path;
    bool opener;
  } cases[] = {{bin.string(), true}, {(bin / "none").string(), false}};
  for (const Case& c : cases) {
    testkit::NuvwOptions options;
    options.env = {{"PATH", c.path}};
    testkit::NuvwRun run = testkit::RunNuvw("quit\n", options);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    const std::string winIni = testkit::ReadTextFile(run.windowsDir + "/WIN.INI");
    EXPECT_EQ(winIni.rfind("[windows]\r\n\r\n[Extensions]\r\n", 0), 0u) << winIni;
    EXPECT_EQ(value(winIni, "txt"), "notepad.exe ^.txt");
    EXPECT_EQ(value(winIni, "pdf"), c.opener ? "xdg-open ^.pdf" : "") << c.path;
    EXPECT_EQ(value(winIni, "htm"), c.opener ? "xdg-open ^.htm" : "") << c.path;
    fs::remove_all(run.workDir);
  }
  const fs::path kept = bin / "windows";
  fs::create_directories(kept);
  std::ofstream(kept / "WIN.INI", std::ios::binary) << "[Extensions]\r\n";
  testkit::NuvwOptions options;
  options.env = {{"PATH", bin.string()}, {"NUVW_WINDIR", kept.string()}};
  testkit::NuvwRun run = testkit::RunNuvw("quit\n", options);
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(testkit::ReadTextFile((kept / "WIN.INI").string()), "[Extensions]\r\n");
  fs::remove_all(run.workDir);
  fs::remove_all(bin);
}

// The window on SDL's own offscreen display; the sound libraries find no device here (or one,
// on a desktop), and say nothing of it but one line.
TEST(ProgramStart, SoundOpensQuietly) {
  testkit::NuvwOptions options;
  options.headless = false;
  // SDL unloads the libraries it opened at exit, so their small leaks cannot be named or
  // suppressed (as in the end-to-end tests).
  options.env = {{"SDL_VIDEODRIVER", "offscreen"},
                 {"SDL_AUDIODRIVER", "alsa"},
                 {"ASAN_OPTIONS", "detect_leaks=0"}};
  options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
  options.timeoutSeconds = 30;
  testkit::NuvwRun run = testkit::RunNuvw("idle\nquit\n", options);
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("ALSA lib"), std::string::npos) << run.stderrText;
  size_t lines = std::count(run.stderrText.begin(), run.stderrText.end(), '\n');
  EXPECT_LE(lines, 1u) << run.stderrText;
  if (lines == 1) {
    EXPECT_NE(run.stderrText.find("sounds are off"), std::string::npos);
  }
  fs::remove_all(run.workDir);
}

// Drives C: and D: of a map of our own, and a directory outside both.
class StartDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("nuvw-start-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    for (const char* d : {"win", "c/SUB/DEEP", "d/WORK", "outside/X"})
      fs::create_directories(root_ / d);
    root_ = fs::canonical(root_);
    std::ofstream(root_ / "win" / "SYSTEM.INI") << "[Drives]\r\nC=" << (root_ / "c").string()
                                                << "\r\nD=" << (root_ / "d").string() << "\r\n";
  }
  void TearDown() override { fs::remove_all(root_); }

  testkit::NuvwRun Start(const std::string& argument) {
    testkit::NuvwOptions options;
    options.env["NUVW_WINDIR"] = (root_ / "win").string();
    options.cwd = root_.string();
    options.arguments = argument;
    testkit::NuvwRun run = testkit::RunNuvw("dump $DUMP\nquit\n", options);
    dump_ = testkit::ReadTextFile(run.dumpPath);
    fs::remove_all(run.workDir);
    return run;
  }
  bool PathBarShows(const std::string& dosPath) const {
    std::string quoted;
    for (char c : dosPath) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return dump_.find("text 2 1 \"" + quoted + "\"") != std::string::npos;
  }

  fs::path root_;
  std::string dump_;
};

TEST_F(StartDirectoryTest, ADirectoryOnADriveIsCurrentOnTheTreeScreen) {
  struct Case {
    std::string argument;
    const char* shown;
  } cases[] = {
      {(root_ / "c/SUB/DEEP").string(), "C:\\SUB\\DEEP"},
      {(root_ / "d/WORK").string() + "/", "D:\\WORK"},
      {"d", "D:\\"},                  // relative to the starting directory, the drive's root
      {"./c/SUB/../SUB", "C:\\SUB"},  // as the shell hands it over
      {"D:", "D:\\"},                 // a drive letter as before
  };
  for (const Case& c : cases) {
    testkit::NuvwRun run = Start(c.argument);
    EXPECT_EQ(run.exitCode, 0) << c.argument << "\n" << run.stderrText;
    EXPECT_TRUE(PathBarShows(c.shown)) << c.argument << "\n" << dump_;
  }
}

TEST_F(StartDirectoryTest, APathOutsideEveryDriveOrMissingEndsWithStatusTwo) {
  testkit::NuvwRun run = Start((root_ / "outside/X").string());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.stderrText.find("is on no drive"), std::string::npos) << run.stderrText;
  EXPECT_NE(run.stderrText.find("[Drives]"), std::string::npos) << run.stderrText;
  EXPECT_TRUE(dump_.empty());

  run = Start((root_ / "c/NOTHERE").string());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.stderrText.find("no such directory"), std::string::npos) << run.stderrText;
}

TEST_F(StartDirectoryTest, WithoutADriveMapTheDefaultDrivesHoldEveryDirectory) {
  fs::remove(root_ / "win" / "SYSTEM.INI");
  testkit::NuvwRun run = Start((root_ / "outside/X").string());
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  // Z: is the root of the host's file system (unless the home directory holds it).
  EXPECT_NE(dump_.find("\\\\OUTSIDE\\\\X\""), std::string::npos) << dump_;
}

}  // namespace
