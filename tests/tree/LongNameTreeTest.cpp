// Both tree forms in the long-name view through the real program: the outline shows each
// directory's host name whole, the organisation chart cuts it to its box with "…"; the tree
// output still writes 8.3 names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/tree/TreeFixture.h"

namespace {

using treetest::FindRun;
using treetest::RunsOf;

constexpr const char* kTree1 = "NUV for Windows TREE1";
constexpr const char* kTree2 = "NUV for Windows TREE2";
// Characters Shift-JIS lacks: é, Hangul and an emoji.
constexpr const char* kForeign = "Café 한국어 😀";

class LongNameTreeTest : public treetest::TreeFixture {
 protected:
  void SetUp() override {
    TreeFixture::SetUp();
    MakeDirs({"Quarterly reports 2027/Drafts and notes", kForeign, "B"});
    Setting("Level", "2");
    Setting("LongName", "1");
  }
};

TEST_F(LongNameTreeTest, TheOutlineShowsHostNamesWhole) {
  Setting("Treemode", "0");
  Run({"key End", ShotLine("longname-tree-vertical.png"), DumpLine(1), "quit"});
  std::vector<treetest::TextRun> runs = RunsOf(DumpText(1), kTree2);
  struct Want {
    const char* text;
    int level;
  } wants[] = {
      {"C:\\", 0}, {"B", 1}, {kForeign, 1}, {"Quarterly reports 2027", 1}, {"Drafts and notes", 2}};
  for (const Want& w : wants) {
    const treetest::TextRun* run = FindRun(runs, w.text);
    ASSERT_NE(run, nullptr) << w.text << "\n" << DumpText(1);
    EXPECT_EQ(run->x, 3 * 8 * w.level + 8) << w.text;
  }
}

TEST_F(LongNameTreeTest, TheChartCutsHostNamesToTheirBoxes) {
  Run({"key End", ShotLine("longname-tree-horizontal.png"), DumpLine(1), "quit"});
  std::vector<treetest::TextRun> runs = RunsOf(DumpText(1), kTree1);
  // A box is 72 pixels wide: nine half-width characters a line. A word that does not end on
  // the first line starts the second; the rest is cut with "…".
  const char* lines[] = {"B", "Café", "한국어 😀", "Quarterly", "reports …", "Drafts", "and notes"};
  for (const char* text : lines)
    EXPECT_NE(FindRun(runs, text), nullptr) << text << "\n" << DumpText(1);
}

// Shown by host name, written by DOS name: the tree output is the file others read.
TEST_F(LongNameTreeTest, TheTreeOutputStillWrites83Names) {
  win::test::OnModalDialog({235, ""}, [](const win::test::ModalInfo& d) {
    win::test::SetItemText(d.dialog, 231, "C:\\TREE.TXT");
    win::test::PressButton(d.dialog, IDOK);
  });
  Run({"command 163", "quit"});
  std::ifstream in(DriveC() / "tree.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "C:\\\r\n\tB\r\n\tCAF___~1\r\n\tQUARTE~1\r\n\t\tDRAFTS~1\r\n");
}

}  // namespace
