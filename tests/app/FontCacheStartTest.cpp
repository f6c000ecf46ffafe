// The system font inflated once into the user's cache: later starts draw from the cached
// copy, and a missing, damaged or stale copy draws the same screen as a fresh inflation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/NuvwProcess.h"

namespace fs = std::filesystem;

namespace {

// The PNG of the starting screen in the empty folder `start`, with `cacheHome` as the
// user's cache directory. A fresh Windows directory each time maps drive C: to `start` alone,
// so what other tests make in the temporary folder meanwhile is never on the screen.
std::string StartScreen(const fs::path& start, const fs::path& cacheHome) {
  const fs::path windows = start.parent_path() / "windows";
  fs::remove_all(windows);
  fs::create_directories(windows);
  std::ofstream(windows / "SYSTEM.INI") << "[Drives]\r\nC=" << start.string() << "\r\n";
  testkit::NuvwOptions options;
  options.cwd = start.string();
  options.env["NUVW_WINDIR"] = windows.string();
  options.env["XDG_CACHE_HOME"] = cacheHome.string();
  testkit::NuvwRun run = testkit::RunNuvw("screenshot $WORK/start.png\nquit\n", options);
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  std::string png = testkit::ReadTextFile(run.workDir + "/start.png");
  fs::remove_all(run.workDir);
  return png;
}

TEST(FontCacheStart, EveryStartDrawsTheSameScreenWhateverTheCacheHolds) {
  const fs::path root = fs::temp_directory_path() / ("nuvw-fontcache-" + std::to_string(getpid()));
  fs::remove_all(root);
  const fs::path start = root / "start", home = root / "cache";
  fs::create_directories(start);
  fs::path fonts = home / "nuvw" / "fonts";

  const std::string inflated = StartScreen(start, home);
  ASSERT_FALSE(inflated.empty());
  ASSERT_TRUE(fs::is_directory(fonts));
  ASSERT_EQ(std::distance(fs::directory_iterator(fonts), {}), 1);
  const fs::path copy = fs::directory_iterator(fonts)->path();
  const auto size = fs::file_size(copy);
  EXPECT_GT(size, 1000000u);  // the whole inflated font

  EXPECT_EQ(StartScreen(start, home), inflated) << "drawn from the cached copy";

  // A damaged copy is ignored, and replaced by a whole one.
  fs::resize_file(copy, size / 2);
  EXPECT_EQ(StartScreen(start, home), inflated) << "cut short";
  EXPECT_EQ(fs::file_size(copy), size);
  std::ofstream(copy, std::ios::binary | std::ios::trunc) << std::string(size, '\n');
  EXPECT_EQ(StartScreen(start, home), inflated) << "overwritten";
  EXPECT_EQ(std::distance(fs::directory_iterator(fonts), {}), 1);

  // A cache that cannot be written still lets the program start.
  fs::remove_all(home);
  std::ofstream(home) << "a file where the folder would be";
  EXPECT_EQ(StartScreen(start, home), inflated) << "unwritable cache";
  fs::remove_all(root);
}

}  // namespace
