// Making a directory on the tree screen and changing a file's attributes through dialog 39.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/ops/OpsFixture.h"

namespace fs = std::filesystem;
using filestest::Snapshot;
using opstest::OpsTest;
using opstest::TreeSnapshot;

namespace {

class MakeDirTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    Setting("Level", "4");
  }
};

// At the root the path has one backslash; the new directory is the first child.
TEST_F(MakeDirTest, ANewDirectoryAtTheRootComesFirstUnderItsParent) {
  MakeDir("B");
  std::string initial = "unset";
  AnswerInput("new", &initial);
  TreeSnapshot after;
  Run({"command 112", TreeProbe(&after), "quit"});
  EXPECT_EQ(initial, "");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(fs::is_directory(DriveC() / "new"));
  EXPECT_EQ(after.Below(), "NEW/1 B/1");
  EXPECT_EQ(after.current, 0);  // the parent stays current
}

TEST_F(MakeDirTest, BelowADirectoryAndRefusals) {
  MakeDir("A/OLD");
  MakeFile("A/F.TXT", 1);
  AnswerInput("sub");
  std::string exists, bad;
  AnswerInput("F.TXT");  // a file of that name
  AnswerMessage(&exists);
  AnswerInput("ABCDEFGHI");
  AnswerMessage(&bad);
  TreeSnapshot after;
  Run({"key Down", "command 112", "command 112", "command 112", TreeProbe(&after), "quit"});
  EXPECT_EQ(Attrib("A/SUB"), 0x10);
  EXPECT_EQ(after.Below(), "A/1 SUB/2 OLD/2");
  EXPECT_EQ(after.current, 1);
  EXPECT_EQ(exists, "同名のディレクトリかファイルが存在します");
  EXPECT_EQ(bad, "ディレクトリ名が正しくありません");
  EXPECT_FALSE(Exists("A/ABCDEFGH"));
}

// A full tree store: the directory is made on disk but not shown, and nothing is said.
TEST_F(MakeDirTest, AFullStoreMakesTheDirectoryOnDiskOnly) {
  MakeDir("A");
  MakeDir("B");
  Setting("Buffer", "3");
  AnswerInput("NEW");
  TreeSnapshot after;
  Run({"command 112", TreeProbe(&after), "quit"});
  EXPECT_EQ(Attrib("NEW"), 0x10);
  EXPECT_EQ(after.Below(), "A/1 B/1");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MakeDirTest, CommandMakeDirectoryOnTheFileScreenIsTheMarkingCommand) {
  MakeFile("A.TXT", 1);
  MakeFile("B.DOC", 1);
  std::string caption;
  win::test::OnModalDialog({32514, ""}, [&caption](const win::test::ModalInfo& d) {
    caption = win::ToUtf8(d.caption);
    win::test::SetItemText(d.dialog, 102, "*.TXT");
    win::test::PressButton(d.dialog, IDOK);
  });
  Snapshot after;
  Run({"key Enter", "command 112", Probe(&after), "quit"});
  EXPECT_EQ(caption, "ファイルのマーク");
  EXPECT_EQ(after.Listing(), "*A.TXT B.DOC");
  EXPECT_FALSE(Exists("NEW"));
}

class AttribTest : public OpsTest {};

// A hidden system file opens with boxes 37 and 38 checked; clearing all four gives 0.
TEST_F(AttribTest, AHiddenSystemFileOpensWithItsBoxesAndClearsToZero) {
  MakeFile("HS.SYS", 1, 0x02 | 0x04);
  bool boxes[4] = {};
  win::test::OnModalDialog({39, ""}, [&boxes](const win::test::ModalInfo& d) {
    for (int i = 0; i < 4; ++i) boxes[i] = win::test::IsItemChecked(d.dialog, 35 + i);
    for (int id = 35; id <= 38; ++id) win::test::SetItemChecked(d.dialog, id, false);
    win::test::PressButton(d.dialog, IDOK);
  });
  Snapshot after;
  Run({"key Enter", "command 117", Probe(&after), DumpLine(1), "quit"});
  EXPECT_FALSE(boxes[0]);  // read-only
  EXPECT_FALSE(boxes[1]);  // archive
  EXPECT_TRUE(boxes[2]);   // system
  EXPECT_TRUE(boxes[3]);   // hidden
  EXPECT_EQ(Attrib("HS.SYS"), 0);
  EXPECT_TRUE(Messages().empty());
  // The line shows the new attributes at once.
  EXPECT_NE(DumpText(1).find("text 416 0 \"    \""), std::string::npos) << DumpText(1);
}

TEST_F(AttribTest, TheDialogNamesTheFileAndCancelChangesNothing) {
  MakeFile("PLAIN.TXT", 1, 0x20);
  Run({"key Enter", "command 117", ShotLine("attributes-39.png"), DumpLine(1), "key Escape",
       "quit"});
  EXPECT_NE(DumpText(1).find("\"ファイル [PLAIN.TXT] の属性を変更します\""), std::string::npos)
      << DumpText(1);
  EXPECT_EQ(Attrib("PLAIN.TXT"), 0x20);
}

}  // namespace
