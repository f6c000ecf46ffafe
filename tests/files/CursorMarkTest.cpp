#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/profile/Profile.h"
#include "tests/files/FileScreenFixture.h"
#include "tests/support/ScreenReference.h"

using apptest::RectOf;
using filestest::FileScreenTest;
using filestest::Snapshot;

namespace {

constexpr const char* kFileWindow = "NUV for Windows FILE";

// Screen x, y of the middle of listing line i, from the file window's rectangle in a dump.
std::string ClickLine(const std::string& dump, int line, const char* verb = "click") {
  std::string rect = RectOf(dump, kFileWindow);
  int left = 0, top = 0;
  sscanf(rect.c_str(), "%d,%d", &left, &top);
  return std::string(verb) + " " + std::to_string(left + 40) + " " +
         std::to_string(top + 1 + line * 17 + 8);
}

}  // namespace

TEST_F(FileScreenTest, EnterListsDirectoriesAndParentsAndEscapeBringsBackTheTreePath) {
  MakeDir("DIRA");
  MakeFile("DIRA/X.TXT", 1);
  MakeFile("TOP.TXT", 1);
  Snapshot inDir, back, tree;
  Run({"key Enter", "key Enter", Probe(&inDir), "key Enter", Probe(&back), "key Enter",
       "key Escape", Probe(&tree), "quit"});
  EXPECT_EQ(inDir.path, "C:\\DIRA");
  EXPECT_EQ(inDir.treePath, "C:\\DIRA");  // both path bars follow
  EXPECT_EQ(inDir.Listing(), ".. X.TXT");
  EXPECT_EQ(back.path, "C:\\");
  EXPECT_EQ(back.Listing(), "DIRA TOP.TXT");
  EXPECT_EQ(tree.fileMode, 0);
  EXPECT_EQ(tree.treePath, "C:\\");  // the tree's own path, not the last one listed
}

// C:\DIR00001\...\DIR00008 is 74 bytes; its subdirectory would be 83, past the 80-byte paths.
TEST_F(FileScreenTest, ADirectoryWhosePathIsTooLongSaysSoAndStays) {
  std::string chain;
  for (int i = 1; i <= 9; ++i) chain += (i > 1 ? "/" : "") + ("DIR0000" + std::to_string(i));
  MakeDir(chain);
  std::string message;
  win::test::OnModalDialog({0, "", true}, [&message](const win::test::ModalInfo& d) {
    message = win::ToUtf8(d.text);
    win::test::PressButton(d.dialog, IDOK);
  });
  std::vector<std::string> script = {"key Enter", "key Enter"};
  for (int i = 2; i <= 8; ++i) script.insert(script.end(), {"key Down", "key Enter"});
  Snapshot deep, refused, up;
  script.insert(script.end(), {Probe(&deep), "key Down", "key Enter", Probe(&refused), "key Home",
                               "key Enter", Probe(&up), "quit"});
  Run(script);
  EXPECT_EQ(deep.path.size(), 74u) << deep.path;
  EXPECT_EQ(message, "ディレクトリ名が長すぎます");
  EXPECT_EQ(refused.path, deep.path);
  EXPECT_EQ(refused.Listing(), ".. DIR00009");
  EXPECT_EQ(refused.cursor, 1);
  EXPECT_EQ(up.path, deep.path.substr(0, deep.path.size() - 9));  // ".." still goes up
}

TEST_F(FileScreenTest, EnterMarksAndSpaceUnmarksOnlyWhenThereIsSomethingToChange) {
  MakeFile("A.TXT", 1);
  MakeFile("B.TXT", 2);
  MakeFile("C.TXT", 4);
  Snapshot marked, again, unmarked;
  Run({"key Enter", "key Enter", Probe(&marked), "key Up", "key Enter", Probe(&again), "key Space",
       "key Space", Probe(&unmarked), "quit"});
  EXPECT_EQ(marked.Listing(), "*A.TXT B.TXT C.TXT");
  EXPECT_EQ(marked.cursor, 1);
  EXPECT_EQ(marked.markedBytes, 1u);
  // Enter on a marked file does nothing, not even a step down.
  EXPECT_EQ(again.cursor, 0);
  EXPECT_EQ(again.markCount, 1);
  // Space unmarks A and steps to B; Space on the unmarked B does nothing.
  EXPECT_EQ(unmarked.Listing(), "A.TXT B.TXT C.TXT");
  EXPECT_EQ(unmarked.cursor, 1);
  EXPECT_EQ(unmarked.markCount, 0);
  EXPECT_EQ(unmarked.markedBytes, 0u);
}

TEST_F(FileScreenTest, AClickMarksOneFileCtrlKeepsTheOthersADirectoryClearsThem) {
  MakeDir("DIR");
  MakeFile("A.TXT", 1);
  MakeFile("B.TXT", 2);
  MakeFile("C.TXT", 4);
  Run({"key Enter", DumpLine(1), "quit"});
  const std::string dump = DumpText(1);
  Snapshot one, two, toggled, none;
  Run({"key Enter", ClickLine(dump, 1), ClickLine(dump, 3), Probe(&one), "keydown Ctrl",
       ClickLine(dump, 1), Probe(&two), ClickLine(dump, 3), Probe(&toggled), "keyup Ctrl",
       ClickLine(dump, 0), Probe(&none), ClickLine(dump, 9), "quit"});
  EXPECT_EQ(one.Listing(), "DIR A.TXT B.TXT *C.TXT");
  EXPECT_EQ(one.cursor, 3);
  EXPECT_EQ(two.Listing(), "DIR *A.TXT B.TXT *C.TXT");
  EXPECT_EQ(two.markedBytes, 5u);
  EXPECT_EQ(toggled.Listing(), "DIR *A.TXT B.TXT C.TXT");
  EXPECT_EQ(none.Listing(), "DIR A.TXT B.TXT C.TXT");
  EXPECT_EQ(none.cursor, 0);
  EXPECT_EQ(none.markCount, 0);
}

TEST_F(FileScreenTest, ACursorEntryGoneFromTheDiskMakesTheListingReadAgain) {
  MakeFile("A.TXT", 1);
  MakeFile("B.TXT", 2);
  MakeFile("C.TXT", 4);
  win::test::OnModalDialog({4, ""}, [this](const win::test::ModalInfo& d) {
    std::filesystem::remove(DriveC() / "C.TXT");
    win::test::PressButton(d.dialog, IDOK);
  });
  Snapshot s;
  // Enter marks A and steps to B; C vanishes; Down lands on it.
  Run({"key Enter", "key Enter", "command 103", "key Down", Probe(&s), "quit"});
  EXPECT_EQ(s.Listing(), "A.TXT B.TXT");  // read again: the mark on A is gone too
  EXPECT_EQ(s.cursor, 0);
}

TEST_F(FileScreenTest, CursorKeysStepPageAndJump) {
  for (int i = 0; i < 40; ++i) MakeFile("F" + std::to_string(100 + i) + ".TXT", 1);
  Snapshot tab, shiftDown, pageDown, end, pageUp, shiftUp, home;
  Run({"key Enter", "key Tab", Probe(&tab), "key Shift+Down", Probe(&shiftDown), "key PageDown",
       Probe(&pageDown), "key End", Probe(&end), DumpLine(1), "key PageUp", Probe(&pageUp),
       "key Shift+Up", Probe(&shiftUp), "key Home", Probe(&home), "quit"});
  EXPECT_EQ(tab.cursor, 1);
  EXPECT_EQ(shiftDown.cursor, 6);
  EXPECT_EQ(pageDown.cursor, 21);
  EXPECT_EQ(end.cursor, 39);
  EXPECT_NE(DumpText(1).find("\"F139\""), std::string::npos);  // scrolled into view
  EXPECT_EQ(pageUp.cursor, 24);
  EXPECT_EQ(shiftUp.cursor, 19);
  EXPECT_EQ(home.cursor, 0);
}

TEST_F(FileScreenTest, ShiftAndALetterJumpsToTheNextNameWithItAndWrapsAround) {
  MakeFile("BA.TXT", 1);
  MakeFile("BB.TXT", 1);
  MakeFile("CA.TXT", 1);
  Snapshot first, wrapped, other, none;
  Run({"key Enter", "key Shift+B", Probe(&first), "key Shift+B", Probe(&wrapped), "key Shift+C",
       Probe(&other), "key Shift+Z", Probe(&none), "quit"});
  EXPECT_EQ(first.cursor, 1);
  EXPECT_EQ(wrapped.cursor, 0);
  EXPECT_EQ(other.cursor, 2);
  EXPECT_EQ(none.cursor, 2);
}

TEST_F(FileScreenTest, ScreenshotsOfMarksALongListingAndJapaneseNames) {
  MakeDir("資料");
  MakeFile("日本語.TXT", 2048);
  MakeFile("表ソ.DOC", 77);
  for (int i = 0; i < 60; ++i) MakeFile("LONG" + std::to_string(1000 + i) + ".DAT", 1000 * i);
  // Fixed times, so the pictures can be compared with their references.
  for (const char* name : {"資料", "日本語.TXT", "表ソ.DOC"}) SetTime(name, 1994, 3, 15, 9, 30);
  for (int i = 0; i < 60; ++i)
    SetTime("LONG" + std::to_string(1000 + i) + ".DAT", 1994, 3, 15, 9, 30);
  // A frame too narrow for the free space, which changes from run to run.
  Setting("WinCX", "768");
  Setting("WinCY", "576");
  Snapshot s;
  Run({"key Enter", "key Down", "key Enter", "key Down", "key Enter", "key Enter",
       CheckedShotLine("file-screen-marks.png"), "key PageDown", "key PageDown", "key PageDown",
       ShotLine("file-screen-long.png"), "key End", CheckedShotLine("file-screen-japanese.png"),
       DumpLine(1), Probe(&s), "quit"});
  EXPECT_EQ(s.markCount, 3);
  EXPECT_NE(s.Listing().find("日本語.TXT"), std::string::npos);
  EXPECT_NE(s.Listing().find("表ソ.DOC"), std::string::npos);
  EXPECT_TRUE(
      testkit::MatchesReference(CheckedShotPath("file-screen-marks.png"), "file-screen-marks"));
  EXPECT_TRUE(testkit::MatchesReference(CheckedShotPath("file-screen-japanese.png"),
                                        "file-screen-japanese"));
}

TEST_F(FileScreenTest, TheRightButtonShowsTheFileMenuAndRescanReadsTheListingAgain) {
  MakeFile("A.TXT", 1);
  Run({"key Enter", DumpLine(1), "quit"});
  const std::string layout = DumpText(1);
  win::test::OnModalDialog({4, ""}, [this](const win::test::ModalInfo& d) {
    MakeFile("B.TXT", 2);
    win::test::PressButton(d.dialog, IDOK);
  });
  Snapshot before, after;
  Run({"key Enter", "key Enter", ClickLine(layout, 0, "rclick"), DumpLine(2), "key Escape",
       "command 103", Probe(&before), "command 110", Probe(&after), "quit"});
  EXPECT_NE(DumpText(2).find("ﾂﾘｰ画面に戻る"), std::string::npos);
  EXPECT_EQ(before.Listing(), "*A.TXT");  // the menu closed; nothing re-read yet
  EXPECT_EQ(after.Listing(), "A.TXT B.TXT");
}

TEST_F(FileScreenTest, EachScreenHasItsMenuAndTheNetworkItemComesBack) {
  WritePrivateProfileString("boot", "network.drv", "NUVWNET.DRV", "SYSTEM.INI");
  Run({"key Enter", "key Alt+F", DumpLine(1), "key Escape", "command 119", "key Alt+F", DumpLine(2),
       "key Escape", "quit"});
  const std::string files = DumpText(1), tree = DumpText(2);
  EXPECT_NE(files.find("ﾌｧｲﾙのｺﾋﾟｰ"), std::string::npos);
  EXPECT_EQ(files.find("ネットワークへ接続"), std::string::npos);
  EXPECT_NE(tree.find("ファイルを検索"), std::string::npos);
  size_t net = tree.find("ネットワークへ接続");
  ASSERT_NE(net, std::string::npos);
  EXPECT_EQ(tree.find("ネットワークへ接続", net + 1), std::string::npos);
}

TEST_F(FileScreenTest, HomeWithShiftHeldIsMarkAllNotTheFirstLine) {
  MakeFile("A.TXT", 1);
  MakeFile("B.TXT", 2);
  MakeFile("C.TXT", 4);
  Snapshot held, plain;
  Run({"key Enter", "key End", "keydown Shift", "key Home", "keyup Shift", Probe(&held), "key Home",
       Probe(&plain), "quit"});
  EXPECT_EQ(held.cursor, 2);
  EXPECT_EQ(plain.cursor, 0);
}

TEST_F(FileScreenTest, AShiftReleasedInsideADialogLeavesHomeAPlainHome) {
  MakeFile("A.TXT", 1);
  MakeFile("B.TXT", 2);
  MakeFile("C.TXT", 4);
  Snapshot s;
  // The sort dialog takes the Shift key-up; the frame never sees it.
  Run({"key Enter", "keydown Shift", "command 120", "keyup Shift", "key Escape", "key End",
       "key Home", Probe(&s), "quit"});
  EXPECT_EQ(s.cursor, 0);
  EXPECT_EQ(s.markCount, 0);
}

// The default file window's client area is 28 lines and one pixel: line 29 shows one pixel.
TEST_F(FileScreenTest, EndAndALetterJumpShowTheCursorLineWhole) {
  for (int i = 0; i < 28; ++i) MakeFile("F" + std::to_string(100 + i) + ".TXT", 1);
  MakeFile("ZLAST.TXT", 1);
  Setting("FileSort", "1");
  Snapshot end, jump;
  Run({"key Enter", DumpLine(1), "key End", Probe(&end), DumpLine(2), "key Home", "key Shift+Z",
       Probe(&jump), DumpLine(3), "quit"});
  const std::string rect = RectOf(DumpText(1), kFileWindow);
  int left = 0, top = 0, right = 0, bottom = 0;
  sscanf(rect.c_str(), "%d,%d,%d,%d", &left, &top, &right, &bottom);
  ASSERT_EQ(bottom - top - 2, 28 * 17 + 1) << rect;  // client height inside the border
  EXPECT_EQ(end.cursor, 28);
  EXPECT_EQ(jump.cursor, 28);
  // Scrolled by one line: the last line's band (16 pixels of text and its gap) ends at 476.
  for (int n : {2, 3})
    EXPECT_NE(DumpText(n).find("text 8 459 \"ZLAST\""), std::string::npos) << DumpText(n);
}
