// The tree scan through the real program where a directory of the drive is a mount.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/BindMount.h"
#include "tests/tree/TreeFixture.h"

namespace {

class TreeMountTest : public treetest::TreeFixture {};

// C:\SUB\BIND shows the whole drive again: the tree lists BIND as a directory of SUB but
// walks no further, so the drive is never listed a second time below it.
TEST_F(TreeMountTest, ABindMountOfTheDriveIsListedButNotWalked) {
  MakeDirs({"OTHER/DEEP", "SUB/BIND"});
  testkit::ScopedBindMount bind(DriveC(), DriveC() / "SUB" / "BIND");
  if (!bind.Mounted()) GTEST_SKIP() << bind.Why();
  Setting("Level", "5");
  Setting("Treemode", "0");  // one row a directory
  Run({DumpLine(1), "quit"});
  std::vector<std::string> rows;
  for (const treetest::TextRun& run : treetest::RunsOf(DumpText(1), "NUV for Windows TREE2"))
    rows.push_back(run.text);
  EXPECT_EQ(rows, (std::vector<std::string>{"C:\\", "OTHER", "DEEP", "SUB", "BIND"}));
}

}  // namespace
