// Both tree views through the real program: what they draw, where, and the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ScreenReference.h"
#include "tests/tree/TreeFixture.h"

namespace {

using treetest::FindRun;
using treetest::PathShown;
using treetest::RunsOf;

constexpr const char* kTree1 = "NUV for Windows TREE1";
constexpr const char* kTree2 = "NUV for Windows TREE2";

class TreeViewTest : public treetest::TreeFixture {
 protected:
  // About 40 directories with Japanese names, three levels deep.
  void MakeJapaneseTree() {
    MakeDirs({"文書/報告書/二〇二〇",
              "文書/報告書/二〇二一",
              "文書/手紙",
              "文書/表計算",
              "画像/写真/旅行",
              "画像/写真/家族",
              "画像/イラスト",
              "ソフト/エディタ",
              "ソフト/ゲーム/パズル",
              "ソフト/ゲーム/将棋",
              "ソフト/ツール",
              "音楽/クラシック",
              "音楽/ジャズ",
              "音楽/ロック",
              "WINDOWS/SYSTEM",
              "WINDOWS/TEMP",
              "DOS",
              "UTIL/LHA",
              "UTIL/FD",
              "作業/一時",
              "作業/保存/古い",
              "作業/保存/新しい",
              "README.DIR",
              "LONGNAME.EXT"});
    Setting("Level", "3");
  }
};

TEST_F(TreeViewTest, TheHorizontalTreeDrawsEachBoxAtItsLayoutPlace) {
  MakeDirs({"A", "B", "LONGNAME.EXT"});
  Run({DumpLine(1), "quit"});
  std::vector<treetest::TextRun> runs = RunsOf(DumpText(1), kTree1);
  // CharW 8, BoxW 72, LevelH 80: columns 88 apart, the root centred over them.
  struct Want {
    const char* text;
    int x, y;
  } wants[] = {
      {"C:\\", (10 + 186 + 73) / 2 - 36, 10},
      {"A", 10, 90},
      {"B", 98, 90},
      {"LONGNAME", 186, 90},
      {".EXT", 186, 106},
  };
  for (const Want& w : wants) {
    const treetest::TextRun* run = FindRun(runs, w.text);
    ASSERT_NE(run, nullptr) << w.text;
    EXPECT_EQ(run->x, w.x) << w.text;
    EXPECT_EQ(run->y, w.y) << w.text;
  }
  EXPECT_EQ(PathShown(DumpText(1)), "C:\\");
}

TEST_F(TreeViewTest, TheVerticalTreeIndentsEachNameByItsLevel) {
  MakeDirs({"A/B", "C"});
  Setting("Level", "2");
  Setting("Treemode", "0");
  Run({DumpLine(1), "quit"});
  std::vector<treetest::TextRun> runs = RunsOf(DumpText(1), kTree2);
  struct Want {
    const char* text;
    int x, y;
  } wants[] = {{"C:\\", 8, 0}, {"A", 32, 17}, {"B", 56, 34}, {"C", 32, 51}};
  for (const Want& w : wants) {
    const treetest::TextRun* run = FindRun(runs, w.text);
    ASSERT_NE(run, nullptr) << w.text;
    EXPECT_EQ(run->x, w.x) << w.text;
    EXPECT_EQ(run->y, w.y) << w.text;
  }
}

TEST_F(TreeViewTest, TooManyDirectoriesAreReportedAndThePartialTreeIsShown) {
  MakeDirs({"A", "B", "C", "D"});
  Setting("Buffer", "3");
  Run({DumpLine(1), "key Enter", DumpLine(2), "quit"});
  EXPECT_NE(DumpText(1).find("ディレクトリ数が多すぎます"), std::string::npos);
  // The progress window's last words: the refused directory and the records before it.
  std::string dump = DumpText(1);
  size_t progress = dump.find("caption=\"ディレクトリ情報の検索中\"");
  ASSERT_NE(progress, std::string::npos);
  std::string block = dump.substr(progress, dump.find("window ", progress) - progress);
  EXPECT_NE(block.find("text 30 30 \"ﾃﾞｨﾚｸﾄﾘ情報の獲得中(3)  \""), std::string::npos) << block;
  EXPECT_NE(block.find("text 80 50 \"[C]\""), std::string::npos) << block;
  std::vector<treetest::TextRun> runs = RunsOf(DumpText(2), kTree1);
  EXPECT_NE(FindRun(runs, "B"), nullptr);
  EXPECT_EQ(FindRun(runs, "C"), nullptr);
}

// A chain 90 bytes deep: the ninth directory (83 bytes) is listed but not walked, and the
// scan says so once, after its progress window has gone.
TEST_F(TreeViewTest, ADirectoryLeftOutForItsPathLengthIsReportedOnce) {
  std::string chain;
  for (int i = 0; i < 10; ++i) chain += "CHAIN123/";
  MakeDirs({chain, "OTHER"});
  Setting("Level", "32");
  Setting("Treemode", "0");
  Run({DumpLine(1), ShotLine("left-out.png"), "key Enter", DumpLine(2), "quit"});
  const std::string text = "1 個のディレクトリはパスが長すぎて検索できません";
  std::string first = DumpText(1);
  size_t at = first.find(text);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(first.find(text, at + 1), std::string::npos);
  EXPECT_NE(first.find("caption=\"エラー\""), std::string::npos);
  EXPECT_EQ(DumpText(2).find(text), std::string::npos);
  std::vector<treetest::TextRun> runs = RunsOf(DumpText(2), kTree2);
  EXPECT_NE(FindRun(runs, "OTHER"), nullptr);
}

TEST_F(TreeViewTest, AClickSelectsTheBoxUnderItAndTheRightButtonOpensTheMenu) {
  MakeDirs({"A", "B"});
  // The view's client area starts at 1, 90 on the screen. B's box: x 98..170, y 90..124.
  Run({"click 104 185", DumpLine(1),
       "click 184 185",  // 5 pixels right of B's right border still hits it
       DumpLine(2), "click 11 186", DumpLine(3),
       "click 11 216",  // between two rows: nothing
       DumpLine(4), "rclick 40 300", DumpLine(5), "key Escape", "quit"});
  EXPECT_EQ(PathShown(DumpText(1)), "C:\\B");
  EXPECT_EQ(PathShown(DumpText(2)), "C:\\B");
  EXPECT_EQ(PathShown(DumpText(3)), "C:\\A");
  EXPECT_EQ(PathShown(DumpText(4)), "C:\\A");
  EXPECT_NE(DumpText(5).find("ツリーのファイル出力"), std::string::npos);
}

TEST_F(TreeViewTest, AClickInTheVerticalTreeSelectsTheLineUnderIt) {
  MakeDirs({"A", "B"});
  Setting("Treemode", "0");
  // Lines are 17 pixels high from the client top at screen y 90.
  Run({"click 40 129", DumpLine(1), "click 40 300", DumpLine(2), "click 40 112", DumpLine(3),
       "rclick 40 300", DumpLine(4), "key Escape", "quit"});
  EXPECT_EQ(PathShown(DumpText(1)), "C:\\B");
  EXPECT_EQ(PathShown(DumpText(2)), "C:\\B");  // below the last line: nothing
  EXPECT_EQ(PathShown(DumpText(3)), "C:\\A");
  EXPECT_NE(DumpText(4).find("現ドライブの再検索"), std::string::npos);
}

TEST_F(TreeViewTest, ScreenshotsOfBothForms) {
  MakeJapaneseTree();
  // End goes to the last directory and scrolls there; 表 ends in a backslash byte.
  Run({"key End", "key Left", "key Up", "key Left", CheckedShotLine("tree-horizontal.png"),
       DumpLine(1), "quit"});
  EXPECT_EQ(PathShown(DumpText(1)), "C:\\文書\\表計算");
  Setting("Treemode", "0");
  Run({"key End", "key Shift+Up", CheckedShotLine("tree-vertical.png"), DumpLine(2), "quit"});
  EXPECT_EQ(PathShown(DumpText(2)), "C:\\文書");  // five lines up from the last
  EXPECT_TRUE(testkit::MatchesReference(CheckedShotPath("tree-horizontal.png"), "tree-horizontal"));
  EXPECT_TRUE(testkit::MatchesReference(CheckedShotPath("tree-vertical.png"), "tree-vertical"));
}

}  // namespace
