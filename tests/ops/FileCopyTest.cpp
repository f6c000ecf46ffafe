#include "app/TMainFrame.h"
#include "files/TFileWindow.h"
#include "ops/TCopyProgressWindow.h"
#include "platform/host/Automation.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/ops/CopyCommandFixture.h"

namespace opstest {
namespace {

struct Listing {
  std::vector<std::string> names;
  std::vector<bool> marked;
};

class FileCopyTest : public CopyCommandTest {
 protected:
  void SetUp() override {
    CopyCommandTest::SetUp();
    Setting("Subdir", "0");  // files only, in name order
  }
  // Ten files A.TXT .. J.TXT in C:\S and the directory C:\T.
  void TenFiles() {
    for (char c = 'A'; c <= 'J'; ++c) Write(std::string("C:\\S\\") + c + ".TXT", std::string(1, c));
    fs::create_directories(Host("C:\\T"));
  }
  std::string LookAtFiles(Listing* into) {
    return Act([into](TMainFrame& frame) {
      TFileWindow* files = frame.FileWindow();
      for (int i = 0; i < files->Count(); ++i) {
        FileEntry e = files->EntryAt(i);
        if (e.IsParent()) continue;
        into->names.push_back(e.FullName());
        into->marked.push_back(e.IsMarked());
      }
    });
  }
  // The file screen of C:\S with the files at `rows` marked (rows in listing order, after
  // the parent's line).
  std::vector<std::string> MarkRows(std::vector<int> rows) {
    std::vector<std::string> script = {Jump('S'), "key Enter", "key Down"};
    int at = 0;
    for (int row : rows) {
      for (; at < row; ++at) script.push_back("key Down");
      script.push_back("key Enter");  // marks and moves down
      ++at;
    }
    return script;
  }
  static std::vector<std::string> Plus(std::vector<std::string> a, std::vector<std::string> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_F(FileCopyTest, TheInsertKeyCopiesTheMarkedFilesAndKeepsTheMarks) {
  TenFiles();
  Write("C:\\S\\README", "no extension");
  ChooseDrive('C');
  ChooseTarget("T",
               [](HWND d) { EXPECT_TRUE(win::test::IsItemChecked(d, 48)) << "copy preselected"; });
  std::string closing;
  OnClosing(&closing);
  Listing after;
  // Listing order: A.TXT .. J.TXT, README.
  Run(Plus(MarkRows({0, 4, 10}), {"key Insert", LookAtFiles(&after), "quit"}));
  EXPECT_EQ(closing, "コピーが正常に終了しました");
  EXPECT_EQ(Entries("C:\\T"), "A.TXT E.TXT README");
  EXPECT_EQ(Read("C:\\T\\README"), "no extension");
  ASSERT_EQ(after.names.size(), 11u);
  EXPECT_TRUE(after.marked[0] && after.marked[4] && after.marked[10]) << "marks stay";
}

TEST_F(FileCopyTest, CopyUnderNewNamesCountsOnlyTheMarkedFiles) {
  TenFiles();
  ChooseDrive('C');
  ChooseTarget("T", [](HWND d) { win::test::SetItemChecked(d, 50, true); });
  std::vector<Asked> asked;
  OnInput("X1.TXT", &asked);
  // A picture of the run's window behind the second prompt.
  std::string shot = ShotPath("file-copy-progress.png");
  win::test::OnModalDialog({32514, ""}, [shot, &asked](const win::test::ModalInfo& d) {
    host::WriteScreenshot(shot);
    char caption[128] = {};
    GetWindowText(FrameOf(d.dialog)->Run().Progress()->HWindow, caption, sizeof caption);
    asked.push_back({win::ToUtf8(win::test::ItemText(d.dialog, 101)), win::ToUtf8(caption)});
    win::test::SetItemText(d.dialog, 102, "X2.TXT");
    win::test::PressButton(d.dialog, IDOK);
  });
  OnInput("X3.TXT", &asked);
  std::string closing;
  OnClosing(&closing);
  Run(Plus(MarkRows({1, 5, 9}), {"command 109", "quit"}));
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].caption, "ファイルコピー中 (1/3)");
  EXPECT_EQ(asked[1].caption, "ファイルコピー中 (2/3)");
  EXPECT_EQ(asked[2].caption, "ファイルコピー中 (3/3)");
  EXPECT_EQ(asked[0].prompt, "ファイル [B.TXT] を変更します");
  EXPECT_EQ(asked[2].prompt, "ファイル [J.TXT] を変更します");
  // New names are made on the host in lower case.
  EXPECT_EQ(Entries("C:\\T"), "x1.txt x2.txt x3.txt");
  EXPECT_EQ(Read("C:\\T\\x2.txt"), "F");
  EXPECT_EQ(closing, "コピーが正常に終了しました");
}

TEST_F(FileCopyTest, ANewNameInTheSameDirectoryMustDifferInMoreThanCase) {
  struct Case {
    const char* answer;
    const char* error;  // "" when the copy is made
    const char* closing;
  };
  for (const Case& c :
       {Case{"A.TXT", "同じﾃﾞｨﾚｸﾄﾘに同じ名前でコピーできません", "コピーに失敗しました"},
        Case{"a.txt", "同じﾃﾞｨﾚｸﾄﾘに同じ名前でコピーできません", "コピーに失敗しました"},
        Case{"LONGNAME9.TXT", "ファイル名が正しくありません", "コピーに失敗しました"},
        Case{"\\T\\A.TXT", "ファイル名が正しくありません", "コピーに失敗しました"},
        Case{"", "ファイル名が正しくありません", "コピーに失敗しました"},
        Case{"Z.TXT", "", "コピーが正常に終了しました"}}) {
    win::test::ClearModalDialogHandlers();
    fs::remove_all(Host("C:\\S"));
    fs::remove_all(Host("C:\\T"));
    Write("C:\\S\\A.TXT", "a");
    Write("C:\\S\\B.TXT", "b");
    fs::create_directories(Host("C:\\T"));
    ChooseDrive('C');
    ChooseTarget("S", [](HWND d) { win::test::SetItemChecked(d, 50, true); });
    OnInput(c.answer);
    std::string error, closing;
    OnError(&error);
    OnClosing(&closing);
    Run(Plus(MarkRows({0}), {"command 109", "quit"}));
    EXPECT_EQ(error, c.error) << c.answer;
    EXPECT_EQ(closing, c.closing) << c.answer;
    EXPECT_EQ(Entries("C:\\S"), *c.error ? "A.TXT B.TXT" : "A.TXT B.TXT z.txt") << c.answer;
    EXPECT_EQ(Entries("C:\\T"), "") << c.answer;
  }
}

TEST_F(FileCopyTest, CancellingTheSecondPromptKeepsTheFirstCopyAndFailsTheRun) {
  TenFiles();
  ChooseDrive('C');
  ChooseTarget("T", [](HWND d) { win::test::SetItemChecked(d, 50, true); });
  OnInput("N1.TXT");
  OnInput("", nullptr, true);
  std::string closing;
  OnClosing(&closing);
  Run(Plus(MarkRows({0, 1, 2}), {"command 109", "quit"}));
  EXPECT_EQ(Entries("C:\\T"), "n1.txt");
  EXPECT_EQ(closing, "コピーに失敗しました");
}

TEST_F(FileCopyTest, AMoveOnOneDriveRenamesReplacesTheTargetAndListsAfresh) {
  TenFiles();
  Write("C:\\T\\B.TXT", "old B");
  ChooseDrive('C');
  ChooseTarget("T",
               [](HWND d) { EXPECT_TRUE(win::test::IsItemChecked(d, 49)) << "move preselected"; });
  std::string closing;
  OnClosing(&closing);
  Listing after;
  Run(Plus(MarkRows({1, 2}), {"command 131", LookAtFiles(&after), "quit"}));
  EXPECT_EQ(closing, "コピーが正常に終了しました");
  EXPECT_EQ(Read("C:\\T\\B.TXT"), "B");
  EXPECT_EQ(Entries("C:\\T"), "B.TXT C.TXT");
  std::vector<std::string> left = {"A.TXT", "D.TXT", "E.TXT", "F.TXT",
                                   "G.TXT", "H.TXT", "I.TXT", "J.TXT"};
  EXPECT_EQ(after.names, left);
}

TEST_F(FileCopyTest, CopyOrMoveIntoTheSameDirectoryIsRefused) {
  for (const char* command : {"command 109", "command 131"}) {
    win::test::ClearModalDialogHandlers();
    fs::remove_all(Host("C:\\S"));
    Write("C:\\S\\A.TXT", "a");
    ChooseDrive('C');
    ChooseTarget("S");
    std::string error;
    OnError(&error);
    Run(Plus(MarkRows({0}), {command, "quit"}));
    EXPECT_EQ(error, "同じディレクトリにはコピーできません") << command;
    EXPECT_EQ(Read("C:\\S\\A.TXT"), "a");
  }
}

TEST_F(FileCopyTest, AMoveToAnotherDriveCopiesThenDeletesEachSource) {
  TenFiles();
  fs::create_directories(Host("D:\\T"));
  ChooseDrive('D');
  ChooseTarget("T");
  std::string closing;
  OnClosing(&closing);
  Listing after;
  Run(Plus(MarkRows({0, 9}), {"command 131", LookAtFiles(&after), "quit"}));
  EXPECT_EQ(closing, "コピーが正常に終了しました");
  EXPECT_EQ(Entries("D:\\T"), "A.TXT J.TXT");
  EXPECT_EQ(Read("D:\\T\\J.TXT"), "J");
  EXPECT_EQ(after.names.size(), 8u);
  EXPECT_FALSE(fs::exists(Host("C:\\S\\A.TXT")));
}

// E: is another letter for C:'s directory: the path strings differ, the files are the same.
TEST_F(FileCopyTest, TheSameDirectoryUnderAnotherDriveLetterFailsEachFileAndLosesNothing) {
  for (const char* command : {"command 109", "command 131"}) {
    win::test::ClearModalDialogHandlers();
    fs::remove_all(Host("C:\\S"));
    Write("C:\\S\\A.TXT", "keep me");
    Write("C:\\S\\B.TXT", "me too");
    ChooseDrive('E');
    ChooseTarget("S");
    std::string closing;
    OnClosing(&closing);
    Run(Plus(MarkRows({0, 1}), {command, "quit"}));
    EXPECT_EQ(closing, "コピーに失敗しました") << command;
    EXPECT_EQ(Read("C:\\S\\A.TXT"), "keep me") << command;
    EXPECT_EQ(Read("C:\\S\\B.TXT"), "me too") << command;
  }
}

// In the long-name view the prompt shows the host name and takes one of up to 255 bytes; the
// file itself by any of its names is refused in its own directory, a bad name anywhere.
TEST_F(FileCopyTest, TheLongNameViewsPromptTakesAHostName) {
  const std::string longest(251, 'n');  // with ".txt", the host's 255 bytes
  // 172 bytes in Shift-JIS, but 256 as a host name: too long, never cut.
  std::string tooLong;
  for (int i = 0; i < 84; ++i) tooLong += "あ";
  struct Case {
    const char* target;  // the directory below the root; "S" is the source's own
    std::string answer;
    const char* error;  // "" when the copy is made
    const char* made;   // the host name made in the target ("" none)
  };
  const Case cases[] = {
      {"T", "The minutes of the board meeting.txt", "", "The minutes of the board meeting.txt"},
      {"T", longest + ".txt", "", ""},
      {"S", "The minutes of the board meeting.txt", "", "The minutes of the board meeting.txt"},
      {"S", "Meeting notes.txt", "同じﾃﾞｨﾚｸﾄﾘに同じ名前でコピーできません", ""},
      {"S", "MEETING NOTES.TXT", "同じﾃﾞｨﾚｸﾄﾘに同じ名前でコピーできません", ""},
      {"S", "MEETIN~1.TXT", "同じﾃﾞｨﾚｸﾄﾘに同じ名前でコピーできません", ""},
      {"T", "..", "ファイル名が正しくありません", ""},
      {"T", "a/b.txt", "ファイル名が正しくありません", ""},
      {"T", tooLong + ".txt", "ファイル名が正しくありません", ""},
  };
  Setting("LongName", "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    win::test::ClearModalDialogHandlers();
    fs::remove_all(Host("C:\\S"));
    fs::remove_all(Host("C:\\T"));
    Write("C:\\S\\Meeting notes.txt", "minutes");
    fs::create_directories(Host("C:\\T"));
    ChooseDrive('C');
    ChooseTarget(c.target, [](HWND d) { win::test::SetItemChecked(d, 50, true); });
    std::vector<Asked> asked;
    OnInput(c.answer, &asked);
    std::string error, closing;
    OnError(&error);
    OnClosing(&closing);
    Run(Plus(MarkRows({0}), {"command 109", "quit"}));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt, "ファイル [Meeting notes.txt] を変更します");
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(closing, *c.error ? "コピーに失敗しました" : "コピーが正常に終了しました");
    const std::string made = *c.made ? c.made : (*c.error ? "" : c.answer);
    const std::string target = std::string("C:\\") + c.target;
    if (!made.empty()) {
      EXPECT_EQ(Read(target + "\\" + made), "minutes");
    }
    const size_t entries = std::distance(fs::directory_iterator(Host(target)), {});
    EXPECT_EQ(entries, (made.empty() ? 0u : 1u) + (c.target[0] == 'S' ? 1u : 0u));
  }
}

}  // namespace
}  // namespace opstest
