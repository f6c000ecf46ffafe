// The real program, tree screen: a directory made in the copy target dialog shows in the tree
// view when the dialog closes, exactly as if it had been there when the program started.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/NuvwProcess.h"

namespace {

namespace fs = std::filesystem;

class TargetDialogRepaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = fs::temp_directory_path() /
             ("nuvw-targetrepaint-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_root);
  }
  void TearDown() override {
    for (const auto& w : m_work) fs::remove_all(w);
    fs::remove_all(m_root);
  }
  // A program on a drive C: of its own holding `directories`, in tree form `treemode`.
  testkit::NuvwRun Run(const std::string& name, const std::vector<std::string>& directories,
                       int treemode, const std::string& script) {
    fs::path drive = m_root / name / "c";
    fs::path windows = m_root / name / "windows";
    for (const auto& d : directories) fs::create_directories(drive / d);
    fs::create_directories(windows);
    std::ofstream(windows / "SYSTEM.INI") << "[Drives]\r\nC=" << drive.string() << "\r\n";
    std::ofstream(windows / "VELDIX.INI") << "[NUV for Windows]\r\nTreemode=" << treemode << "\r\n";
    testkit::NuvwOptions options;
    options.env["NUVW_WINDIR"] = windows.string();
    options.cwd = drive.string();
    testkit::NuvwRun run = testkit::RunNuvw(script, options);
    m_work.push_back(run.workDir);
    return run;
  }

  fs::path m_root;
  std::vector<std::string> m_work;
};

// The text runs of the visible tree view's block in a dump.
std::string TreeViewBlock(const std::string& dump) {
  size_t at = dump.find("class=\"NUV for Windows TREE");
  while (at != std::string::npos && dump.find("visible=1", at) > dump.find('\n', at))
    at = dump.find("class=\"NUV for Windows TREE", at + 1);
  if (at == std::string::npos) return "";
  size_t end = dump.find("\nwindow ", at);
  return dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

int Count(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST_F(TargetDialogRepaintTest, ADirectoryMadeThereShowsAfterCancelAndAfterTheNextMove) {
  // AAA sorts first, so a fresh scan puts it where the dialog inserts it: below the root.
  const std::string made =
      "key Insert\n"
      "key Enter\n"  // the current drive
      "key Alt+M\n"
      "type AAA\n"
      "key Enter\n"
      "key Escape\n"
      "screenshot $WORK/closed.png\n"
      "dump $WORK/closed.txt\n"
      "key Down\n"
      "screenshot $WORK/moved.png\n"
      "dump $WORK/moved.txt\n"
      "quit\n";
  const std::string fresh =
      "screenshot $WORK/closed.png\n"
      "key Down\n"
      "screenshot $WORK/moved.png\n"
      "quit\n";
  for (int treemode : {0, 1}) {
    SCOPED_TRACE(treemode == 1 ? "horizontal tree" : "outline tree");
    const std::string form = std::to_string(treemode);
    testkit::NuvwRun run = Run("made" + form, {"BBB", "CCC", "DDD"}, treemode, made);
    testkit::NuvwRun want = Run("fresh" + form, {"AAA", "BBB", "CCC", "DDD"}, treemode, fresh);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(want.exitCode, 0) << want.stderrText;
    EXPECT_TRUE(fs::is_directory(m_root / ("made" + form) / "c" / "aaa"));
    for (const char* moment : {"closed", "moved"}) {
      std::string view = TreeViewBlock(testkit::ReadTextFile(run.workDir + "/" + moment + ".txt"));
      for (const char* name : {"\"AAA\"", "\"BBB\"", "\"CCC\"", "\"DDD\""})
        EXPECT_EQ(Count(view, name), 1) << moment << " " << name << "\n" << view;
      const bool same = testkit::ReadTextFile(run.workDir + "/" + moment + ".png") ==
                        testkit::ReadTextFile(want.workDir + "/" + moment + ".png");
      EXPECT_TRUE(same) << moment << ": " << run.workDir << " against " << want.workDir;
    }
  }
}

}  // namespace
