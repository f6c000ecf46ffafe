// Files dropped on the panes by other programs: into the file screen's directory or the
// tree directory under the point, confirmed or not, copied or moved.
#include <filesystem>

#include "platform/dos/Drives.h"
#include "tests/drop/DropFixture.h"

namespace fs = std::filesystem;

namespace droptest {
namespace {

constexpr const char* kTree1 = "NUV for Windows TREE1";
constexpr const char* kTree2 = "NUV for Windows TREE2";
// On the file screen's list, whatever lies there.
constexpr int kFileX = 300, kFileY = 300;

TEST_F(DropTest, WithoutQuestionsEveryItemIsCopiedOrMovedAsDropMoveSays) {
  for (const char* move : {"0", "1"}) {
    Write(DriveD() / "SRC" / "ONE.TXT", "one");
    Write(DriveD() / "SRC" / "TWO.TXT", "two");
    Setting("DropKakunin", "0");
    Setting("DropMove", move);
    win::test::ClearModalHistory();
    Run({"key Enter",
         DropLine(kFileX, kFileY, {DriveD() / "SRC/ONE.TXT", DriveD() / "SRC/TWO.TXT"}),
         DumpLine(1), "quit"});
    const bool moved = *move == '1';
    EXPECT_EQ(Read(DriveC() / "ONE.TXT"), "one") << move;
    EXPECT_EQ(Read(DriveC() / "TWO.TXT"), "two") << move;
    EXPECT_EQ(fs::exists(DriveD() / "SRC" / "ONE.TXT"), !moved) << move;
    EXPECT_EQ(fs::exists(DriveD() / "SRC" / "TWO.TXT"), !moved) << move;
    EXPECT_EQ(Questions(), 0) << move;
    EXPECT_TRUE(Messages().empty()) << move;
    // The file screen lists them at once.
    EXPECT_NE(DumpText(1).find("\"TWO\""), std::string::npos) << move;
    fs::remove(DriveC() / "ONE.TXT");
    fs::remove(DriveC() / "TWO.TXT");
  }
}

TEST_F(DropTest, ADroppedDirectoryGivesOnlyItsOwnFilesAndStaysAfterAMove) {
  for (const char* move : {"0", "1"}) {
    Write(DriveD() / "SRC" / "ONE.TXT", "one");
    Write(DriveD() / "SRC" / "SUB" / "DEEP.TXT", "deep");
    Setting("DropKakunin", "0");
    Setting("DropMove", move);
    Run({"key Enter", DropLine(kFileX, kFileY, {DriveD() / "SRC"}), "quit"});
    EXPECT_EQ(Read(DriveC() / "ONE.TXT"), "one") << move;
    EXPECT_FALSE(fs::exists(DriveC() / "SRC")) << move;
    EXPECT_FALSE(fs::exists(DriveC() / "SUB")) << move;
    EXPECT_FALSE(fs::exists(DriveC() / "DEEP.TXT")) << move;
    EXPECT_TRUE(fs::is_directory(DriveD() / "SRC")) << move;
    EXPECT_EQ(fs::exists(DriveD() / "SRC" / "ONE.TXT"), *move == '0') << move;
    EXPECT_TRUE(fs::exists(DriveD() / "SRC" / "SUB" / "DEEP.TXT")) << move;
    fs::remove(DriveC() / "ONE.TXT");
    fs::remove_all(DriveD() / "SRC");
  }
}

TEST_F(DropTest, ADroppedDriveRootGivesItsFilesAsADirectoryDoes) {
  Write(DriveD() / "ROOT.TXT", "root");
  Write(DriveD() / "SUB" / "DEEP.TXT", "deep");
  Setting("DropKakunin", "0");
  Run({"key Enter", DropLine(kFileX, kFileY, {DriveD()}), "key Enter", "quit"});  // the root of D:
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Read(DriveC() / "ROOT.TXT"), "root");
  EXPECT_FALSE(fs::exists(DriveC() / "DEEP.TXT"));
}

// A directory where the file would go: that file fails, named by the dropped directory, and
// the next file goes on.
TEST_F(DropTest, AFailedFileOfADroppedDirectoryIsReportedByTheDirectorysName) {
  Write(DriveD() / "SRC" / "ONE.TXT", "one");
  Write(DriveD() / "SRC" / "TWO.TXT", "two");
  MakeDir("ONE.TXT");
  Setting("DropKakunin", "0");
  Run({"key Enter", DropLine(kFileX, kFileY, {DriveD() / "SRC"}), "key Enter", "quit"});
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "SRC がコピーできませんでした");
  EXPECT_TRUE(fs::is_directory(DriveC() / "ONE.TXT"));
  EXPECT_EQ(Read(DriveC() / "TWO.TXT"), "two");
}

TEST_F(DropTest, TheQuestionAnswersEachItemOrAllOfThemOrEndsTheDrop) {
  struct Case {
    const char* label;
    std::vector<std::pair<int, bool>> answers;  // button, move radio checked
    int questions;
    const char* copied;  // per item: c copied, m moved, - untouched
  } cases[] = {
      {"OK each", {{1, false}, {1, false}, {1, false}}, 3, "ccc"},
      {"Cancel on the second", {{1, false}, {2, false}}, 2, "c--"},
      {"No on the first", {{7, false}, {1, false}, {1, false}}, 3, "-cc"},
      {"All with move", {{43, true}}, 1, "mmm"},
      {"the move radio stays for the next", {{1, true}, {1, false}, {43, false}}, 3, "mmm"},
  };
  for (const Case& c : cases) {
    const char* names[3] = {"A.TXT", "B.TXT", "C.TXT"};
    for (const char* n : names) Write(DriveD() / n, n);
    Setting("DropKakunin", "1");
    Setting("DropMove", "0");
    win::test::ClearModalHistory();
    for (const auto& [button, move] : c.answers) Answer(button, move);
    Run({"key Enter",
         DropLine(kFileX, kFileY, {DriveD() / names[0], DriveD() / names[1], DriveD() / names[2]}),
         "quit"});
    EXPECT_EQ(Questions(), c.questions) << c.label;
    for (int i = 0; i < 3; ++i) {
      const char want = c.copied[i];
      EXPECT_EQ(fs::exists(DriveC() / names[i]), want != '-') << c.label << " " << names[i];
      EXPECT_EQ(fs::exists(DriveD() / names[i]), want != 'm') << c.label << " " << names[i];
      fs::remove(DriveC() / names[i]);
      fs::remove(DriveD() / names[i]);
    }
    win::test::ClearModalDialogHandlers();
  }
}

TEST_F(DropTest, TheQuestionShowsTheItemAndTheTargetAndStartsWithDropMove) {
  Write(DriveD() / "ONE.TXT", "one");
  Setting("DropMove", "1");
  bool moveChecked = false, copyChecked = true;
  win::test::OnModalDialog({kDropDialog, ""}, [&](const win::test::ModalInfo& d) {
    moveChecked = win::test::IsItemChecked(d.dialog, 219);
    copyChecked = win::test::IsItemChecked(d.dialog, 218);
  });
  Run({"key Enter", DropLine(kFileX, kFileY, {DriveD() / "ONE.TXT"}),
       "screenshot " + ShotPath("drop-question.png"), DumpLine(1), "key Escape", "quit"});
  const std::string dump = DumpText(1);
  EXPECT_NE(dump.find("caption=\"ドロップファイルコピー確認\""), std::string::npos);
  EXPECT_NE(dump.find("text 5 3 \"ﾌｧｲﾙ D:\\\\ONE.TXT を\""), std::string::npos);
  EXPECT_NE(dump.find("text 5 27 \"ﾃﾞｨﾚｸﾄﾘ C:\\\\ に\""), std::string::npos);
  EXPECT_NE(dump.find("text 5 51 \"コピーまたは移動しますか？\""), std::string::npos);
  EXPECT_TRUE(moveChecked);
  EXPECT_FALSE(copyChecked);
  EXPECT_FALSE(fs::exists(DriveC() / "ONE.TXT"));  // cancelled
  EXPECT_TRUE(fs::exists(DriveD() / "ONE.TXT"));
}

TEST_F(DropTest, AFileDroppedIntoItsOwnDirectoryStaysAsItIs) {
  MakeFile("DOCS/A.TXT", 0);
  Write(DriveC() / "DOCS" / "A.TXT", "mine");
  Setting("DropKakunin", "0");
  Run({DumpLine(1), "quit"});
  POINT docs = PlaceOf(DumpText(1), kTree1, "DOCS");
  ASSERT_GE(docs.x, 0);
  Run({DropLine(docs.x, docs.y, {DriveC() / "DOCS" / "A.TXT"}), "quit"});
  EXPECT_EQ(Read(DriveC() / "DOCS" / "A.TXT"), "mine");
  EXPECT_TRUE(Messages().empty());
}

// The same directory through another drive letter is no same directory to the test that
// compares the names; the copy engine refuses to copy the file onto itself.
// A moving drop onto a directory holding another long name of the same alias: that file
// stays whole and the dropped one lands beside it under its own name.
TEST_F(DropTest, AMovingDropKeepsAFileThatSharesTheDroppedFilesAlias) {
  Write(DriveD() / "SRC" / "LongFileNameA.txt", "A");
  Write(DriveC() / "LongFileNameB.txt", "B");
  Setting("DropKakunin", "0");
  Setting("DropMove", "1");
  Run({"key Enter", DropLine(kFileX, kFileY, {DriveD() / "SRC" / "LongFileNameA.txt"}), "quit"});
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Read(DriveC() / "LongFileNameB.txt"), "B");
  EXPECT_EQ(Read(DriveC() / "LongFileNameA.txt"), "A");
  EXPECT_FALSE(fs::exists(DriveD() / "SRC" / "LongFileNameA.txt"));
}

TEST_F(DropTest, TheSameDirectoryUnderAnotherNameIsRefusedAndTheFileStaysIntact) {
  MakeFile("DOCS/A.TXT", 0);
  Write(DriveC() / "DOCS" / "A.TXT", "mine");
  std::ofstream(WinDir() / "SYSTEM.INI") << "[boot]\r\n[Drives]\r\nC=" << DriveC().string()
                                         << "\r\nE=" << (DriveC() / "DOCS").string() << "\r\n";
  dos::ReloadDrives();
  Setting("DropKakunin", "0");
  Run({DumpLine(1), "quit"});
  POINT docs = PlaceOf(DumpText(1), kTree1, "DOCS");
  ASSERT_GE(docs.x, 0);
  Run({DropLine(docs.x, docs.y, {DriveC() / "DOCS" / "A.TXT"}), "key Enter", "quit"});  // E:\A.TXT
  EXPECT_EQ(Read(DriveC() / "DOCS" / "A.TXT"), "mine");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "A.TXT がコピーできませんでした");
}

TEST_F(DropTest, AnItemWhosePathIsTooLongIsReportedAndTheNextOneGoesOn) {
  fs::path deep = DriveD();
  for (int i = 0; i < 9; ++i) deep /= "ABCDEFGH";
  Write(deep / "LONG.TXT", "long");  // D:\ and nine 9-byte levels: more than 80 bytes
  Write(DriveD() / "SHORT.TXT", "short");
  Setting("DropKakunin", "0");
  for (const char* move : {"0", "1"}) {
    Setting("DropMove", move);
    win::test::ClearModalHistory();
    Run({"key Enter", DropLine(kFileX, kFileY, {deep / "LONG.TXT", DriveD() / "SHORT.TXT"}),
         "key Enter", "quit"});
    ASSERT_EQ(Messages().size(), 1u) << move;
    EXPECT_EQ(Messages()[0], *move == '1' ? "LONG.TXT が移動できませんでした"
                                          : "LONG.TXT がコピーできませんでした");
    EXPECT_TRUE(fs::exists(deep / "LONG.TXT"));
    EXPECT_FALSE(fs::exists(DriveC() / "LONG.TXT"));
    EXPECT_TRUE(fs::exists(DriveC() / "SHORT.TXT"));
    fs::remove(DriveC() / "SHORT.TXT");
    Write(DriveD() / "SHORT.TXT", "short");
  }
}

// A host directory that no drive maps: its files are read by their host paths.
TEST_F(DropTest, ItemsFromOutsideEveryDriveAreCopiedOrMovedLikeAnyOther) {
  const fs::path outside = root_ / "outside";
  for (const char* move : {"0", "1"}) {
    Write(outside / "Meeting notes.txt", "notes");
    Write(outside / "PHOTOS" / "ONE.JPG", "one");
    Write(outside / "PHOTOS" / "DEEP" / "TWO.JPG", "two");
    Setting("DropKakunin", "0");
    Setting("DropMove", move);
    win::test::ClearModalHistory();
    Run({"key Enter", DropLine(kFileX, kFileY, {outside / "Meeting notes.txt", outside / "PHOTOS"}),
         DumpLine(1), "quit"});
    const bool moved = *move == '1';
    EXPECT_TRUE(Messages().empty()) << move;
    EXPECT_EQ(Read(DriveC() / "Meeting notes.txt"), "notes") << move;  // its long name kept
    EXPECT_EQ(Read(DriveC() / "ONE.JPG"), "one") << move;
    EXPECT_FALSE(fs::exists(DriveC() / "TWO.JPG")) << move;
    EXPECT_EQ(fs::exists(outside / "Meeting notes.txt"), !moved) << move;
    EXPECT_EQ(fs::exists(outside / "PHOTOS" / "ONE.JPG"), !moved) << move;
    EXPECT_TRUE(fs::exists(outside / "PHOTOS" / "DEEP" / "TWO.JPG")) << move;
    EXPECT_NE(DumpText(1).find("\"ONE\""), std::string::npos) << move;
    fs::remove_all(outside);
    fs::remove(DriveC() / "Meeting notes.txt");
    fs::remove(DriveC() / "ONE.JPG");
  }
}

// The question names the item outside the drives, and what cannot be read is reported by
// its name while the next item goes on.
TEST_F(DropTest, AnItemFromOutsideThatCannotBeReadIsReportedByItsName) {
  const fs::path outside = root_ / "outside";
  Write(outside / "KEEP.TXT", "keep");
  Setting("DropMove", "0");
  Answer(1);
  Answer(1);
  Run({"key Enter", DropLine(kFileX, kFileY, {outside / "GONE.TXT", outside / "KEEP.TXT"}),
       "key Enter", "quit"});
  EXPECT_EQ(Questions(), 2);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "GONE.TXT がコピーできませんでした");
  EXPECT_EQ(Read(DriveC() / "KEEP.TXT"), "keep");
  EXPECT_FALSE(fs::exists(DriveC() / "GONE.TXT"));
}

// A dropped directory's files are found with "dir\\*.*": at 75 bytes that pattern fits the
// system's 80-byte buffers and the file goes; at 76 it would not, and the directory fails by
// its name rather than be searched with a path no buffer holds.
TEST_F(DropTest, ADroppedDirectoryIsSearchedOnlyWhenItsPatternFits) {
  Setting("DropKakunin", "0");
  struct Case {
    size_t length;  // of the dropped directory's DOS path
    bool copied;
  } cases[] = {{75, true}, {76, false}};
  for (const Case& c : cases) {
    fs::path dir = DriveD();
    const std::vector<std::string> levels = LevelsOfLength(c.length);
    for (const std::string& name : levels) dir /= name;
    const std::string& last = levels.back();
    Write(dir / "A", "a");
    win::test::ClearModalHistory();
    Run({"key Enter", DropLine(kFileX, kFileY, {dir}), "key Enter", "quit"});
    EXPECT_EQ(fs::exists(DriveC() / "A"), c.copied) << c.length;
    if (c.copied) {
      EXPECT_TRUE(Messages().empty()) << c.length;
    } else {
      ASSERT_EQ(Messages().size(), 1u) << c.length;
      EXPECT_EQ(Messages()[0], last + " がコピーできませんでした") << c.length;
    }
    fs::remove(DriveC() / "A");
    fs::remove_all(DriveD() / "A");
  }
}

TEST_F(DropTest, OnATreeViewTheDirectoryUnderThePointTakesTheDrop) {
  for (const char* mode : {"1", "0"}) {
    MakeDir("DOCS");
    MakeDir("WORK");
    Setting("Treemode", mode);
    Setting("DropKakunin", "0");
    const char* view = *mode == '1' ? kTree1 : kTree2;
    Run({DumpLine(1), "quit"});
    POINT work = PlaceOf(DumpText(1), view, "WORK");
    POINT root = PlaceOf(DumpText(1), view, "C:\\\\");
    ASSERT_GE(work.x, 0) << mode;
    ASSERT_GE(root.x, 0) << mode;
    Write(DriveD() / "ONE.TXT", "one");
    Write(DriveD() / "TWO.TXT", "two");
    Write(DriveD() / "NONE.TXT", "none");
    Run({DropLine(work.x, work.y, {DriveD() / "ONE.TXT"}),
         // the current directory: the file pane under the tree reads it again
         DropLine(root.x, root.y, {DriveD() / "TWO.TXT"}),
         // beside every entry
         DropLine(700, 380, {DriveD() / "NONE.TXT"}), DumpLine(2), "quit"});
    EXPECT_EQ(Read(DriveC() / "WORK" / "ONE.TXT"), "one") << mode;
    EXPECT_EQ(Read(DriveC() / "TWO.TXT"), "two") << mode;
    EXPECT_FALSE(fs::exists(DriveC() / "NONE.TXT")) << mode;
    EXPECT_GE(PlaceOf(DumpText(2), "NUV for WindowsFILEVIEW", "TWO.TXT").x, 0) << mode;
    fs::remove_all(DriveC() / "WORK");
    fs::remove(DriveC() / "TWO.TXT");
  }
}

}  // namespace
}  // namespace droptest
