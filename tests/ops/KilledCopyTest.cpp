// The real program killed in the middle of copying a large file over an existing one: the
// signals a user or a session sends remove the unfinished copy before the program ends, and
// what a SIGKILL leaves is removed by the next copy into that directory. The old target
// stays whole every time, and nobody else's file is taken for a leftover.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/NuvwProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr off_t kHugeSize = 1ll << 30;

std::set<std::string> Names(const fs::path& dir) {
  return testkit::EntryNames(dir.string());
}

class KilledCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = fs::temp_directory_path() /
             ("nuvw-killed-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_root);
    fs::create_directories(m_root / "windows");
    fs::create_directories(c());
    fs::create_directories(d());
    std::ofstream(m_root / "windows" / "SYSTEM.INI")
        << "[Drives]\r\nC=" << c().string() << "\r\nD=" << d().string() << "\r\n";
    std::ofstream(m_root / "windows" / "VELDIX.INI")
        << "[NUV for Windows]\r\nUwagaki=0\r\n[NUVW File]\r\nSubdir=0\r\n";
    // Real bytes at the ends, holes between: made at once, and every byte is copied.
    int fd = open((c() / "HUGE.BIN").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, "head", 4, 0), 4);
    ASSERT_EQ(pwrite(fd, "tail", 4, kHugeSize - 4), 4);
    close(fd);
    std::ofstream(d() / "HUGE.BIN") << "the old target";
  }
  void TearDown() override {
    for (const auto& w : m_work) fs::remove_all(w);
    fs::remove_all(m_root);
  }
  fs::path c() const { return m_root / "c"; }
  fs::path d() const { return m_root / "d"; }

  // Copies C:\HUGE.BIN to D:\ through the file screen and the target dialog; `signal` is
  // sent once the copy has written part of the file. The script has no quit: the signal
  // ends it.
  testkit::NuvwRun CopyAndSend(int signal) {
    testkit::NuvwOptions options = Options();
    options.timeoutSeconds = 120;
    bool sent = false;
    options.whileRunning = [this, signal, &sent](int pid) {
      if (sent || !PartlyCopied()) return;
      kill(pid, signal);
      sent = true;
    };
    testkit::NuvwRun run = testkit::RunNuvw(CopyScript() + "wait 600000\n", options);
    m_work.push_back(run.workDir);
    EXPECT_TRUE(sent) << "the copy was never seen under way";
    return run;
  }
  // The program started in C:\.
  testkit::NuvwOptions Options() const {
    testkit::NuvwOptions options;
    options.binary = NUVW_PROGRAM;
    options.env["NUVW_WINDIR"] = (m_root / "windows").string();
    options.cwd = c().string();
    return options;
  }
  // The script of a copy of the only file in C:\ to D:\.
  static std::string CopyScript() {
    return "key Enter\n"  // the file screen of C:\ .
           "key Home\n"
           "key Enter\n"   // marks the first file
           "key Insert\n"  // the drive dialog
           "key D\n"
           "key Enter\n"  // the target dialog on D:'s root
           "key Enter\n";
  }
  // A file beside the old target with some bytes in it: the unfinished copy.
  bool PartlyCopied() const {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(d(), ec))
      if (e.path().filename() != "HUGE.BIN" && e.is_regular_file(ec) && e.file_size(ec) > 0)
        return true;
    return false;
  }

  fs::path m_root;
  std::vector<std::string> m_work;
};

TEST_F(KilledCopyTest, TheSignalsOfAUserOrASessionRemoveTheUnfinishedCopy) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    testkit::NuvwRun run = CopyAndSend(signal);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.signal, signal) << run.stderrText;
    EXPECT_EQ(Names(d()), std::set<std::string>{"HUGE.BIN"});
    EXPECT_EQ(testkit::ReadTextFile((d() / "HUGE.BIN").string()), "the old target");
  }
}

TEST_F(KilledCopyTest, WhatAKilledCopyLeavesIsRemovedByTheNextCopyIntoItsDirectory) {
  testkit::NuvwRun killed = CopyAndSend(SIGKILL);
  ASSERT_EQ(killed.signal, SIGKILL);
  std::set<std::string> left = Names(d());
  ASSERT_EQ(left.size(), 2u) << "the unfinished copy stays after SIGKILL";
  EXPECT_EQ(testkit::ReadTextFile((d() / "HUGE.BIN").string()), "the old target");
  // Names a leftover could be taken for: the user's own, and one of a process that runs.
  const std::string running = ".nuvw-copy-" + std::to_string(getpid()) + "-a1B2c3";
  for (const std::string& name : {std::string("~NUV0000.TMP"), running})
    std::ofstream(d() / name) << "somebody else's";

  // The next copy into D:\ (a small file this time) removes the dead run's file only.
  fs::remove(c() / "HUGE.BIN");
  std::ofstream(c() / "SMALL.TXT") << "small";
  testkit::NuvwRun next = testkit::RunNuvw(CopyScript() + "key Enter\nquit\n", Options());
  m_work.push_back(next.workDir);
  EXPECT_EQ(next.exitCode, 0) << next.stderrText;
  EXPECT_EQ(testkit::ReadTextFile((d() / "SMALL.TXT").string()), "small");
  EXPECT_EQ(Names(d()), (std::set<std::string>{"HUGE.BIN", "SMALL.TXT", "~NUV0000.TMP", running}));
  EXPECT_EQ(testkit::ReadTextFile((d() / "~NUV0000.TMP").string()), "somebody else's");
}

}  // namespace
