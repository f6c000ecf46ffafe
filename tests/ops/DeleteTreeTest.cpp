// Deleting a directory on the tree screen: the question, the bottom-up removal, the cursor
// afterwards, what is left after a failure, and nothing reached through a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/ops/OpsFixture.h"
#include "tests/support/BindMount.h"

namespace fs = std::filesystem;
using opstest::OpsTest;
using opstest::TreeSnapshot;

namespace {

class DeleteTreeTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    Setting("Level", "8");
  }
};

TEST_F(DeleteTreeTest, ASubtreeOfDepthThreeGoesWithItsHiddenReadOnlyAndSystemFiles) {
  MakeDir("A/B1/C1/D1");
  MakeDir("A/B2");
  MakeDir("Z");
  MakeFile("A/F.TXT", 3);
  MakeFile("A/B1/H.TXT", 3, 0x02);
  MakeFile("A/B1/C1/R.TXT", 3, 0x01);
  MakeFile("A/B1/C1/D1/S.SYS", 3, 0x04 | 0x02);
  MakeFile("A/B2/X.TXT", 3);
  GiveDeleteASound();
  bool soundFirst = false;
  win::test::OnModalDialog({119, ""}, [&](const win::test::ModalInfo& d) {
    soundFirst = DeleteSoundPlayed();
    win::test::PressButton(d.dialog, IDOK);
  });
  TreeSnapshot before, after;
  Run({"key Down", TreeProbe(&before), "key Delete", TreeProbe(&after), "quit"});
  EXPECT_EQ(before.Below(), "A/1 B1/2 C1/3 D1/4 B2/2 Z/1");
  EXPECT_TRUE(soundFirst);  // the delete sound comes before the question
  EXPECT_FALSE(Exists("A"));
  EXPECT_TRUE(Exists("Z"));
  EXPECT_EQ(after.Below(), "Z/1");
  EXPECT_EQ(after.current, 0);  // the entry above: the parent
  EXPECT_EQ(after.treePath, "C:\\");
  EXPECT_TRUE(Messages().empty());
}

// A link inside the tree that points out of it goes as a link: what it points to stays,
// read-only bit included.
TEST_F(DeleteTreeTest, ALinkOutOfTheTreeIsRemovedAsALinkAndItsTargetsStay) {
  MakeDir("A/SUB");
  MakeDir("OUT/INNER");
  MakeFile("OUT/INNER/KEEP.TXT", 5);
  MakeFile("OUT/RO.TXT", 5, 0x01);
  fs::create_directory_symlink(DriveC() / "OUT", DriveC() / "A" / "SUB" / "dirlink");
  fs::create_symlink(DriveC() / "OUT" / "RO.TXT", DriveC() / "A" / "filelink");
  win::test::OnModalDialog({119, ""},
                           [](const auto& d) { win::test::PressButton(d.dialog, IDOK); });
  TreeSnapshot after;
  Run({"key Down", "key Delete", TreeProbe(&after), "quit"});
  EXPECT_EQ(after.Below(), "OUT/1 INNER/2");
  EXPECT_FALSE(Exists("A"));
  EXPECT_TRUE(Exists("OUT/INNER/KEEP.TXT"));
  EXPECT_TRUE(Exists("OUT/RO.TXT"));
  EXPECT_EQ(Attrib("OUT/RO.TXT") & 0x01, 0x01);
  EXPECT_TRUE(Messages().empty());
}

// C:\SUB\BIND shows the whole drive again: entered, it would reach C:\OTHER and SUB itself.
// The tree lists the mount point but nothing below it. Whether the delete starts above the
// mount point or at it (an empty directory in the tree, so asked with a message box), the
// walk stops there, before any file goes.
TEST_F(DeleteTreeTest, ABindMountOfTheDriveIsNeverEnteredAndNothingGoes) {
  MakeDir("SUB/BIND");
  MakeFile("SUB/S.TXT", 1);
  MakeFile("OTHER/O.TXT", 1);
  testkit::ScopedBindMount bind(DriveC(), DriveC() / "SUB" / "BIND");
  if (!bind.Mounted()) GTEST_SKIP() << bind.Why();
  Setting("Level", "3");
  win::test::OnModalDialog({119, ""},
                           [](const auto& d) { win::test::PressButton(d.dialog, IDOK); });
  std::string above, question, at;
  AnswerMessage(&above);
  AnswerMessage(&question, IDYES);
  AnswerMessage(&at);
  TreeSnapshot before, afterAbove, afterAt;
  // Shift+S: SUB, above the mount point; Down: BIND, the mount point itself.
  Run({"key Shift+S", TreeProbe(&before), "key Delete", TreeProbe(&afterAbove), "key Down",
       "key Delete", TreeProbe(&afterAt), "quit"});
  const std::string tree = "OTHER/1 SUB/1 BIND/2";
  EXPECT_EQ(question, "削除してよろしいですか");
  EXPECT_EQ(before.Below(), tree);
  EXPECT_EQ(before.treePath, "C:\\SUB");
  EXPECT_EQ(above, "ディレクトリが削除できません(5)");
  EXPECT_EQ(afterAt.treePath, "C:\\SUB\\BIND");
  EXPECT_EQ(at, "ディレクトリが削除できません(5)");
  for (const char* kept : {"OTHER/O.TXT", "SUB/S.TXT", "SUB/BIND"})
    EXPECT_TRUE(Exists(kept)) << kept;
  EXPECT_EQ(afterAbove.Below(), tree);
  EXPECT_EQ(afterAt.Below(), tree);
}

// C:\DEL\HARD.TXT is another name of a read-only file outside the tree: only the name goes,
// the file keeps its mode and gains no attribute.
TEST_F(DeleteTreeTest, AHardLinkGoesWithoutUnprotectingItsOtherName) {
  const fs::path outside = MakeReadOnlyHardLink("KEEP/ro.txt", "DEL/HARD.TXT");
  AnswerMessage(nullptr, IDYES);
  TreeSnapshot after;
  Run({"key Shift+D", "key Delete", TreeProbe(&after), "quit"});
  EXPECT_FALSE(Exists("DEL"));
  EXPECT_EQ(after.Below(), "KEEP/1");
  ExpectOnlyTheLinkWent(outside);
  EXPECT_EQ(Messages(), std::vector<std::string>{"削除してよろしいですか"}) << "no error";
}

TEST_F(DeleteTreeTest, ALeafIsAskedWithTheYesNoBoxAndTheCursorLandsOnTheEntryAbove) {
  MakeDir("A/A1");
  MakeDir("B");
  MakeFile("B/F.TXT", 1);
  GiveDeleteASound();
  std::string first, second;
  bool soundFirst = false;
  win::test::OnModalDialog({0, "", true}, [&](const win::test::ModalInfo& d) {
    first = win::ToUtf8(d.text);
    EXPECT_EQ(win::ToUtf8(d.caption), "ディレクトリ削除");
    EXPECT_EQ(d.type & 0x0F, static_cast<UINT>(MB_YESNO));
    soundFirst = DeleteSoundPlayed();
    win::test::PressButton(d.dialog, IDNO);
  });
  AnswerMessage(&second, IDYES);
  TreeSnapshot kept, gone;
  // Down: A, Right: B.
  Run({"key Down", "key Right", "key Delete", TreeProbe(&kept), "key Delete", TreeProbe(&gone),
       "quit"});
  EXPECT_EQ(first, "削除してよろしいですか");
  EXPECT_TRUE(soundFirst);
  EXPECT_EQ(kept.Below(), "A/1 A1/2 B/1");
  EXPECT_EQ(kept.treePath, "C:\\B");
  EXPECT_EQ(second, "削除してよろしいですか");
  EXPECT_FALSE(Exists("B"));
  EXPECT_EQ(gone.Below(), "A/1 A1/2");
  // Just above B: the last entry of the previous sibling's subtree.
  EXPECT_EQ(gone.current, 2);
  EXPECT_EQ(gone.treePath, "C:\\A\\A1");
}

TEST_F(DeleteTreeTest, TheRootIsRefused) {
  MakeDir("A");
  std::string text;
  AnswerMessage(&text);
  TreeSnapshot after;
  Run({"key Delete", TreeProbe(&after), "quit"});
  EXPECT_EQ(text, "ルートディレクトリは削除できません");
  EXPECT_EQ(after.Below(), "A/1");
}

// Below the search level a directory is on disk but not in the tree: its parent's files go,
// the parent itself cannot be removed, and the tree keeps it.
TEST_F(DeleteTreeTest, ADirectoryBelowTheSearchLevelMakesTheParentsRemovalFail) {
  Setting("Level", "1");
  MakeDir("A/DEEP");
  MakeFile("A/F.TXT", 1);
  MakeDir("B");
  AnswerMessage(nullptr, IDYES);
  std::string error;
  AnswerMessage(&error);
  TreeSnapshot after;
  Run({"key Down", "key Delete", TreeProbe(&after), "quit"});
  EXPECT_EQ(error, "ディレクトリが削除できません(5)");
  EXPECT_FALSE(Exists("A/F.TXT"));
  EXPECT_TRUE(Exists("A/DEEP"));
  EXPECT_EQ(after.Below(), "A/1 B/1");
  EXPECT_EQ(after.current, 1);  // the directory that could not go
  EXPECT_EQ(after.treePath, "C:\\A");
}

// A directory's files are found with "dir\\*.*": after 75 bytes of directory that fills the
// 80-byte buffer and the directory goes; after 76 the search cannot be made, so its file and
// the directory stay and the failure says the path was not found.
TEST_F(DeleteTreeTest, ADirectoryGoesOnlyWhenItsSearchFitsTheBuffer) {
  struct Case {
    size_t length;  // of the deleted directory's DOS path
    char first;     // a tree of its own for each case
    bool deleted;
    const char* error;
  } cases[] = {{75, 'A', true, ""}, {76, 'K', false, "ディレクトリが削除できません(3)"}};
  for (const Case& c : cases) {
    std::vector<std::string> script;
    const std::string dir = MakeDeepDir(c.length, c.first, &script);
    MakeFile(dir + "/F", 1);
    AnswerMessage(nullptr, IDYES);
    std::string error;
    if (!c.deleted) AnswerMessage(&error);
    TreeSnapshot before;
    script.insert(script.end(), {TreeProbe(&before), "key Delete", "quit"});
    Run(script);
    EXPECT_EQ(before.treePath.size(), c.length) << before.treePath;
    EXPECT_EQ(Exists(dir), !c.deleted) << c.length;
    EXPECT_EQ(Exists(dir + "/F"), !c.deleted) << c.length;
    EXPECT_EQ(error, c.error) << c.length;
    RemoveDeepDir(dir);
  }
}

// Dialog 119 cancelled keeps everything; the screenshot is of the dialog itself.
TEST_F(DeleteTreeTest, CancellingTheSubtreeQuestionKeepsEverything) {
  MakeDir("A/B/C");
  MakeFile("A/B/F.TXT", 1);
  TreeSnapshot after;
  Run({"key Down", "key Delete", ShotLine("delete-tree-119.png"), DumpLine(1), "key Escape",
       TreeProbe(&after), "quit"});
  const std::string dump = DumpText(1);
  EXPECT_NE(dump.find("階層下のディレクトリも全て削除されます。"), std::string::npos) << dump;
  EXPECT_TRUE(Exists("A/B/F.TXT"));
  EXPECT_EQ(after.Below(), "A/1 B/2 C/3");
}

}  // namespace
