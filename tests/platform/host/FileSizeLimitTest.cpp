// The real program under a file-size limit (`ulimit -f`, through a shell wrapper): a write
// past it fails as on a full disk. The program goes on, the old file stays whole, and no
// temporary file is left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/NuvwProcess.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& dir) {
  return testkit::EntryNames(dir.string());
}

class FileSizeLimitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = fs::temp_directory_path() /
             ("nuvw-fsize-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_root);
    fs::create_directories(m_root / "windows");
  }
  void TearDown() override {
    for (const auto& w : m_work) fs::remove_all(w);
    fs::remove_all(m_root);
  }
  // The program started with at most `blocks` blocks per file (no limit when negative).
  testkit::NuvwRun Run(int blocks) {
    testkit::NuvwOptions options;
    options.binary = NUVW_PROGRAM;
    if (blocks >= 0) {
      fs::path wrapper = m_root / "limited.sh";
      std::ofstream(wrapper) << "#!/bin/sh\nulimit -f " << blocks << "\nexec '" << NUVW_PROGRAM
                             << "' \"$@\"\n";
      fs::permissions(wrapper, fs::perms::owner_all);
      options.binary = wrapper.string();
    }
    options.env["NUVW_WINDIR"] = windows().string();
    testkit::NuvwRun run = testkit::RunNuvw("quit\n", options);
    m_work.push_back(run.workDir);
    return run;
  }
  fs::path windows() const { return m_root / "windows"; }

  fs::path m_root;
  std::vector<std::string> m_work;
};

TEST_F(FileSizeLimitTest, ASettingsWritePastTheLimitKeepsTheOldFile) {
  // Larger than the limit in blocks of either size (512 or 1024 bytes).
  std::string old = "[NUV for Windows]\r\nSize=0\r\n\r\n[Notes]\r\n";
  for (int i = 0; i < 4000; ++i) old += "note" + std::to_string(i) + "=kept as it was\r\n";
  ASSERT_GT(old.size(), 64u * 1024);
  std::ofstream(windows() / "VELDIX.INI", std::ios::binary) << old;

  // Without a limit this start writes the settings (the window's place).
  testkit::NuvwRun free = Run(-1);
  ASSERT_EQ(free.exitCode, 0) << free.stderrText;
  ASSERT_NE(testkit::ReadTextFile((windows() / "VELDIX.INI").string()), old)
      << "the start no longer writes a setting; choose another write";
  auto before = Names(windows());

  std::ofstream(windows() / "VELDIX.INI", std::ios::binary | std::ios::trunc) << old;
  testkit::NuvwRun limited = Run(32);
  EXPECT_FALSE(limited.timedOut);
  EXPECT_EQ(limited.exitCode, 0) << "killed by the limit? " << limited.stderrText;
  EXPECT_EQ(testkit::ReadTextFile((windows() / "VELDIX.INI").string()), old);
  EXPECT_EQ(Names(windows()), before);
}

TEST_F(FileSizeLimitTest, AFirstStartWithNoRoomLeavesNoEmptyDefaultsAndTheNextMakesThem) {
  testkit::NuvwRun limited = Run(0);
  EXPECT_FALSE(limited.timedOut);
  EXPECT_EQ(limited.exitCode, 0) << limited.stderrText;
  for (const auto& name : Names(windows())) {
    struct stat st {};
    ASSERT_EQ(stat((windows() / name).c_str(), &st), 0);
    EXPECT_GT(st.st_size, 0) << name << " left empty";
    EXPECT_NE(name.substr(0, 6), ".nuvw-") << name << " left behind";
  }
  testkit::NuvwRun next = Run(-1);
  EXPECT_EQ(next.exitCode, 0) << next.stderrText;
  EXPECT_NE(testkit::ReadTextFile((windows() / "WIN.INI").string()).find("[Extensions]"),
            std::string::npos);
  EXPECT_NE(testkit::ReadTextFile((windows() / "SYSTEM.INI").string()).find("[Drives]"),
            std::string::npos);
}

}  // namespace
