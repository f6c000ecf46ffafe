// The mouse wheel over the file screen and the file pane under the tree.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/files/FileScreenFixture.h"

using apptest::RectOf;
using filestest::FileScreenTest;

namespace {

// The y of the first text run of the block of `cls` that contains `text`, or -1000.
int YOf(const std::string& dump, const std::string& cls, const std::string& text) {
  size_t at = dump.find("class=\"" + cls + "\"");
  if (at == std::string::npos) return -1000;
  size_t end = dump.find("\nwindow ", at);
  std::string block = dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
  size_t hit = block.find(text);
  if (hit == std::string::npos) return -1000;
  size_t line = block.rfind("  text ", hit);
  int x = 0, y = 0;
  std::sscanf(block.c_str() + line, "  text %d %d", &x, &y);
  return y;
}

std::string WheelOver(const std::string& dump, const std::string& cls, int notches) {
  int l = 0, t = 0, r = 0, b = 0;
  std::sscanf(RectOf(dump, cls).c_str(), "%d,%d,%d,%d", &l, &t, &r, &b);
  return "wheel " + std::to_string((l + r) / 2) + " " + std::to_string((t + b) / 2) + " " +
         std::to_string(notches);
}

constexpr const char* kFileWindow = "NUV for Windows FILE";
constexpr const char* kFilePane = "NUV for WindowsFILEVIEW";

}  // namespace

TEST_F(FileScreenTest, TheWheelScrollsTheFileScreenThreeLinesANotchAndLeavesTheCursor) {
  for (int i = 1; i <= 60; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "F%02d.TXT", i);
    MakeFile(name, 1);
  }
  filestest::Snapshot before, after;
  Run({"key Enter", DumpLine(1), "quit"});
  std::string down = WheelOver(DumpText(1), kFileWindow, -2);
  std::string up = WheelOver(DumpText(1), kFileWindow, 1);
  Run({"key Enter", Probe(&before), DumpLine(2), down, DumpLine(3), up, DumpLine(4), Probe(&after),
       "quit"});
  int y = YOf(DumpText(2), kFileWindow, "\"F10\"");
  ASSERT_GT(y, 6 * 17) << DumpText(2);
  EXPECT_EQ(YOf(DumpText(3), kFileWindow, "\"F10\""), y - 6 * 17);
  EXPECT_EQ(YOf(DumpText(4), kFileWindow, "\"F10\""), y - 3 * 17);
  EXPECT_EQ(after.cursor, before.cursor);
}

TEST_F(FileScreenTest, TheWheelScrollsThePaneUnderTheTreeByRowsOfBoxes) {
  for (int i = 1; i <= 200; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "G%03d.TXT", i);
    MakeFile(name, 1);
  }
  // A frame 768 pixels wide, where the pane has six boxes a row.
  Setting("WinCX", "768");
  Setting("WinCY", "576");
  Run({DumpLine(1), "quit"});
  std::string down = WheelOver(DumpText(1), kFilePane, -1);
  Run({DumpLine(2), down, DumpLine(3), "quit"});
  // Six boxes a row, 17 pixels high: after one notch the fourth row is the first.
  EXPECT_EQ(YOf(DumpText(2), kFilePane, "\"G001.TXT\""), 0);
  EXPECT_EQ(YOf(DumpText(2), kFilePane, "\"G019.TXT\""), 3 * 17);
  EXPECT_EQ(YOf(DumpText(3), kFilePane, "\"G001.TXT\""), -1000);
  EXPECT_EQ(YOf(DumpText(3), kFilePane, "\"G019.TXT\""), 0);
}
