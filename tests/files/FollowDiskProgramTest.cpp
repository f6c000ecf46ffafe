// The real program, headless, while another process works in the directory it lists: what
// that process makes, renames and removes during a script's wait shows in the next dump.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/NuvwProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(FollowDiskProgram, ChangesByAnotherProcessReachTheFileScreenDuringAWait) {
  const fs::path root = fs::temp_directory_path() / ("nuvw-follow-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "windows");
  fs::create_directories(root / "c");
  std::ofstream(root / "windows" / "SYSTEM.INI")
      << "[Drives]\r\nC=" << (root / "c").string() << "\r\n";
  std::ofstream(root / "c" / "KEEP.TXT") << "kept";
  // Each step waits for the program to say it is ready (a dump of its own), then acts.
  struct Step {
    const char* ready;
    void (*act)(const fs::path& c);
  };
  const Step steps[] = {
      {"ready1", [](const fs::path& c) { std::ofstream(c / "NEW.TXT") << "new"; }},
      {"ready2", [](const fs::path& c) { fs::rename(c / "NEW.TXT", c / "MOVED.TXT"); }},
      {"ready3", [](const fs::path& c) { fs::remove(c / "MOVED.TXT"); }},
  };
  std::string script = "key Enter\n";
  for (int i = 1; i <= 3; ++i) {
    script += "dump " + (root / ("ready" + std::to_string(i))).string() + "\n";
    script += "wait 3000\n";  // plenty for the change to come on a loaded machine
    script += "dump " + (root / ("after" + std::to_string(i))).string() + "\n";
  }
  script += "quit\n";

  testkit::NuvwOptions options;
  options.binary = NUVW_PROGRAM;
  options.env["NUVW_WINDIR"] = (root / "windows").string();
  options.cwd = (root / "c").string();
  size_t done = 0;
  options.whileRunning = [&](int) {
    if (done < std::size(steps) && fs::exists(root / steps[done].ready))
      steps[done++].act(root / "c");
  };
  testkit::NuvwRun run = testkit::RunNuvw(script, options);
  ASSERT_FALSE(run.timedOut) << run.stderrText;
  EXPECT_EQ(done, std::size(steps));
  auto shows = [&root](int step, const char* name) {
    const std::string dump =
        testkit::ReadTextFile((root / ("after" + std::to_string(step))).string());
    // The file list draws a name's base and extension as runs of their own.
    return dump.find(std::string(" \"") + name + "\"\n") != std::string::npos;
  };
  EXPECT_TRUE(shows(1, "NEW"));
  EXPECT_TRUE(shows(1, "KEEP"));
  EXPECT_FALSE(shows(2, "NEW"));
  EXPECT_TRUE(shows(2, "MOVED"));
  EXPECT_FALSE(shows(3, "MOVED"));
  EXPECT_TRUE(shows(3, "KEEP"));
  fs::remove_all(run.workDir);
  fs::remove_all(root);
}

}  // namespace
