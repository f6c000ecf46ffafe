// The mouse wheel over both tree views: three lines (or three rows of boxes) a notch, the
// cursor staying where it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/tree/TreeFixture.h"

namespace {

using treetest::FindRun;
using treetest::PathShown;
using treetest::RunsOf;

constexpr const char* kTree1 = "NUV for Windows TREE1";
constexpr const char* kTree2 = "NUV for Windows TREE2";

class TreeWheelTest : public treetest::TreeFixture {
 protected:
  // D01 .. D40 below the root: far more lines than the window shows.
  void MakeLongTree() {
    for (int i = 1; i <= 40; ++i) {
      char name[8];
      std::snprintf(name, sizeof name, "D%02d", i);
      MakeDirs({name});
    }
  }
  // The y of the run `text` in the first dump block of `cls`, or -1000 when not drawn.
  int YOf(int dump, const char* cls, const std::string& text) {
    std::vector<treetest::TextRun> runs = RunsOf(DumpText(dump), cls);
    const treetest::TextRun* run = FindRun(runs, text);
    return run ? run->y : -1000;
  }
  // "wheel X Y N" at the middle of the window of class `cls` (from dump n).
  std::string WheelOver(const char* cls, int notches, int dump) {
    std::string rect = apptest::RectOf(DumpText(dump), cls);
    int l = 0, t = 0, r = 0, b = 0;
    std::sscanf(rect.c_str(), "%d,%d,%d,%d", &l, &t, &r, &b);
    return "wheel " + std::to_string((l + r) / 2) + " " + std::to_string((t + b) / 2) + " " +
           std::to_string(notches);
  }
};

TEST_F(TreeWheelTest, TheVerticalTreeScrollsThreeLinesANotch) {
  MakeLongTree();
  Setting("Treemode", "0");
  Run({DumpLine(1), "quit"});
  const int lineH = 17;
  int top = YOf(1, kTree2, "D15");
  ASSERT_GT(top, 12 * 17);
  std::string down = WheelOver(kTree2, -1, 1), up2 = WheelOver(kTree2, 2, 1);
  std::string down3 = WheelOver(kTree2, -3, 1);
  Run({DumpLine(2), down, DumpLine(3), down3, DumpLine(4), up2, DumpLine(5), "keydown Shift", down,
       "keyup Shift", DumpLine(6), "quit"});
  EXPECT_EQ(YOf(2, kTree2, "D15"), top);
  EXPECT_EQ(YOf(3, kTree2, "D15"), top - 3 * lineH);   // one notch towards the user: down
  EXPECT_EQ(YOf(4, kTree2, "D15"), top - 12 * lineH);  // three more
  EXPECT_EQ(YOf(5, kTree2, "D15"), top - 6 * lineH);   // two back up
  // The outline has a horizontal bar: Shift+wheel leaves the lines where they are.
  EXPECT_EQ(YOf(6, kTree2, "D15"), top - 6 * lineH);
  EXPECT_EQ(PathShown(DumpText(6)), "C:\\");  // the cursor stays on the root
}

TEST_F(TreeWheelTest, TheVerticalTreeStopsAtBothEnds) {
  MakeLongTree();
  Setting("Treemode", "0");
  Run({DumpLine(1), "quit"});
  int top = YOf(1, kTree2, "D01");
  std::string up = WheelOver(kTree2, 5, 1), down = WheelOver(kTree2, -100, 1);
  Run({up, DumpLine(2), down, DumpLine(3), "quit"});
  EXPECT_EQ(YOf(2, kTree2, "D01"), top);  // already at the top
  // At the bottom the last line is still shown.
  EXPECT_NE(YOf(3, kTree2, "D40"), -1000);
  EXPECT_EQ(YOf(3, kTree2, "D01"), -1000);
}

TEST_F(TreeWheelTest, TheHorizontalTreeScrollsRowsOfBoxesAndShiftScrollsSideways) {
  // Forty boxes side by side, and seven rows of boxes down the one in the middle.
  MakeLongTree();
  MakeDirs({"D20/E/F/G/H/I"});
  Setting("Level", "6");
  Run({DumpLine(1), "quit"});
  // (The runs are kept: FindRun points into them.)
  std::vector<treetest::TextRun> r1 = RunsOf(DumpText(1), kTree1);
  const treetest::TextRun* f = FindRun(r1, "F");
  ASSERT_NE(f, nullptr) << DumpText(1);
  const int fx = f->x, fy = f->y;
  std::string down = WheelOver(kTree1, -1, 1);
  Run({down, DumpLine(2), "keydown Shift", down, "keyup Shift", DumpLine(3), "quit"});
  // A row of boxes is 80 pixels high: three rows up, the root row out of sight.
  std::vector<treetest::TextRun> r2 = RunsOf(DumpText(2), kTree1);
  std::vector<treetest::TextRun> r3 = RunsOf(DumpText(3), kTree1);
  const treetest::TextRun* f2 = FindRun(r2, "F");
  ASSERT_NE(f2, nullptr) << DumpText(2);
  EXPECT_EQ(f2->y, fy - 3 * 80);
  EXPECT_EQ(f2->x, fx);
  EXPECT_EQ(FindRun(r2, "C:\\"), nullptr);
  // Sideways by three half boxes (36 pixels each); the rows stay.
  const treetest::TextRun* f3 = FindRun(r3, "F");
  ASSERT_NE(f3, nullptr) << DumpText(3);
  EXPECT_EQ(f3->x, fx - 3 * 36);
  EXPECT_EQ(f3->y, f2->y);
  EXPECT_EQ(PathShown(DumpText(3)), "C:\\");  // the cursor stays on the root
}

}  // namespace
