// Deleting marked files on the file screen: the four answers of dialog 42, All and read-only
// files, the question painted on the dialog, and no refresh when nothing went.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/ops/OpsFixture.h"

namespace fs = std::filesystem;
using filestest::Snapshot;
using opstest::OpsTest;

namespace {

constexpr int kAll = 43;
constexpr int kNo = 7;

class DeleteFilesTest : public OpsTest {
 protected:
  void Answer(int button) {
    win::test::OnModalDialog({42, ""}, [button](const win::test::ModalInfo& d) {
      win::test::PressButton(d.dialog, button);
    });
  }
  int QuestionsAsked() const {
    int n = 0;
    for (const auto& m : win::test::ModalHistory()) n += m.templateId == 42;
    return n;
  }
};

// A file's path is its directory, a backslash and its name: a name of 12 after a directory of
// 66 bytes fills the 80-byte buffer and the file goes; after 67 it cannot be named, so it
// stays and its failure says the path was not found.
TEST_F(DeleteFilesTest, AFileGoesOnlyWhenItsPathFitsTheBuffer) {
  struct Case {
    size_t length;  // of the file's directory's DOS path
    char first;     // a tree of its own for each case
    const char* error;
  } cases[] = {{66, 'A', ""}, {67, 'K', "ファイルの削除ができませんでした(3)"}};
  for (const Case& c : cases) {
    std::vector<std::string> script;
    const std::string dir = MakeDeepDir(c.length, c.first, &script);
    MakeFile(dir + "/ABCDEFGH.TXT", 1);
    Answer(IDOK);
    std::string error;
    if (*c.error) AnswerMessage(&error);
    Snapshot after;
    script.insert(script.end(), {"key Enter", "command 128", "key Delete", Probe(&after), "quit"});
    Run(script);
    EXPECT_EQ(after.path.size(), c.length) << after.path;
    EXPECT_EQ(QuestionsAsked(), 1) << c.length;
    EXPECT_EQ(Exists(dir + "/ABCDEFGH.TXT"), *c.error != 0) << c.length;
    EXPECT_EQ(error, c.error) << c.length;
    RemoveDeepDir(dir);
  }
}

// All goes on without asking except for read-only files; All there keeps it, Yes ends it.
TEST_F(DeleteFilesTest, AllSkipsTheQuestionExceptForReadOnlyFiles) {
  for (const char* f : {"A.TXT", "C.TXT", "E.TXT", "F.TXT"}) MakeFile(f, 1);
  MakeFile("B.TXT", 1, 0x01);
  MakeFile("D.TXT", 1, 0x01);
  Answer(kAll);      // A
  Answer(kAll);      // B, read-only: asked, All stays
  Answer(IDOK);      // D, read-only: asked (C was not); Yes ends All
  Answer(kNo);       // E
  Answer(IDCANCEL);  // F: the end
  Snapshot after;
  Run({"key Enter", "command 128", "key Delete", Probe(&after), "quit"});
  EXPECT_EQ(QuestionsAsked(), 5);
  for (const char* gone : {"A.TXT", "B.TXT", "C.TXT", "D.TXT"}) EXPECT_FALSE(Exists(gone)) << gone;
  EXPECT_TRUE(Exists("E.TXT"));
  EXPECT_TRUE(Exists("F.TXT"));
  EXPECT_EQ(after.Listing(), "E.TXT F.TXT");  // read again: the marks are gone
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DeleteFilesTest, NoForEveryFileKeepsThemAndTheListingIsNotReadAgain) {
  MakeFile("A.TXT", 1);
  MakeFile("B.TXT", 1);
  GiveDeleteASound();
  Answer(kNo);
  Answer(kNo);
  Snapshot after;
  Run({"key Enter", "command 128", "key Delete", Probe(&after), "quit"});
  EXPECT_EQ(QuestionsAsked(), 2);
  EXPECT_TRUE(DeleteSoundPlayed());
  EXPECT_EQ(after.Listing(), "*A.TXT *B.TXT");
}

TEST_F(DeleteFilesTest, WithoutMarksNothingIsAsked) {
  MakeFile("A.TXT", 1);
  Snapshot after;
  Run({"key Enter", "key Delete", Probe(&after), "quit"});
  EXPECT_EQ(QuestionsAsked(), 0);
  EXPECT_TRUE(Exists("A.TXT"));
}

// The question is painted on the dialog's face: the read-only form for a read-only file.
TEST_F(DeleteFilesTest, TheQuestionNamesTheFileAndSaysReadOnly) {
  MakeFile("RO.TXT", 1, 0x01);
  MakeFile("Z.TXT", 1);
  Snapshot after;
  Run({"key Enter", "command 128", "key Delete", ShotLine("delete-files-42.png"), DumpLine(1),
       "key Escape", Probe(&after), "quit"});
  EXPECT_NE(DumpText(1).find("\"ﾘｰﾄﾞｵﾝﾘｰﾌｧｲﾙ [RO.TXT] を削除しますか？\""), std::string::npos)
      << DumpText(1);
  EXPECT_TRUE(Exists("RO.TXT"));
  EXPECT_EQ(after.Listing(), "*RO.TXT *Z.TXT");
}

TEST_F(DeleteFilesTest, APlainFileIsAskedWithTheFileForm) {
  MakeFile("PLAIN", 1);
  Run({"key Enter", "command 128", "key Delete", DumpLine(1), "key Enter", "quit"});
  EXPECT_NE(DumpText(1).find("\"ファイル [PLAIN] を削除しますか？\""), std::string::npos);
  EXPECT_FALSE(Exists("PLAIN"));
}

// The read-only question is still asked for a hard link of a read-only file; Yes removes
// only this name, and the file's other name keeps its protection.
TEST_F(DeleteFilesTest, AReadOnlyHardLinkIsAskedAndGoesWithoutUnprotectingItsOtherName) {
  const fs::path outside = MakeReadOnlyHardLink("KEEP/ro.txt", "HARD.TXT");
  Answer(IDOK);
  Snapshot after;
  Run({"key Enter", "command 128", "key Delete", Probe(&after), "quit"});
  EXPECT_EQ(QuestionsAsked(), 1);
  EXPECT_FALSE(Exists("HARD.TXT"));
  ExpectOnlyTheLinkWent(outside);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
