#include <fstream>

#include "app/TMainFrame.h"
#include "ops/TTargetDialog.h"
#include "platform/dos/Dos.h"
#include "platform/host/Automation.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/user/Input.h"
#include "tests/ops/CopyCommandFixture.h"
#include "tree/DriveTree.h"

namespace opstest {
namespace {

struct Opened {
  int selected = -1;
  int sourceRow = -1;
  std::string path;  // static 22
  int rows = 0;
};

struct After {
  int drive = -1;
  int count = 0;
  std::string current;
};

class PickerTest : public CopyCommandTest {
 protected:
  std::string LookAfter(After* into) {
    return Act([into](TMainFrame& frame) {
      into->drive = frame.Tree().Drive();
      into->count = frame.Tree().Count();
      into->current = frame.Tree().PathOf(frame.Tree().CurrentIndex());
    });
  }
  // What the target dialog shows when it opens; then Cancel.
  void LookAtOpening(Opened* into, const std::string& sourceBelow) {
    win::test::OnModalDialog({0, win::ToCp932("コピー先ディレクトリ選択")},
                             [into, sourceBelow](const win::test::ModalInfo& d) {
                               into->selected = win::test::ListSelection(d.dialog, 21);
                               into->path = win::test::ItemText(d.dialog, 22);
                               into->rows =
                                   static_cast<int>(win::test::ListItems(d.dialog, 21).size());
                               if (TMainFrame* f = FrameOf(d.dialog))
                                 into->sourceRow = RowOf(*f, sourceBelow);
                               win::test::PressButton(d.dialog, IDCANCEL);
                             });
  }
  // Makes directory `name` below the row of `below` through button 114; the error text, if any.
  static void MakeBelow(HWND d, const std::string& below, const std::string& name,
                        std::string* error = nullptr) {
    TMainFrame* frame = FrameOf(d);
    ASSERT_NE(frame, nullptr);
    win::test::SelectListItem(d, 21, RowOf(*frame, below));
    win::test::OnModalDialog({32514, ""}, [name](const win::test::ModalInfo& in) {
      win::test::SetItemText(in.dialog, 102, win::ToCp932(name));
      win::test::PressButton(in.dialog, IDOK);
    });
    if (error) {
      win::test::OnModalDialog({0, win::ToCp932("エラー"), true},
                               [error](const win::test::ModalInfo& box) {
                                 *error = win::ToUtf8(box.text);
                                 win::test::PressButton(box.dialog, IDOK);
                               });
    }
    win::test::PressButton(d, TTargetDialog::kMakeDirectoryId);
  }
};

TEST_F(PickerTest, TheCurrentDriveOpensOnTheSourceAnotherDriveOnItsRootAndLeavesTheTreeAsItWas) {
  Write("C:\\A\\X.TXT", "x");
  Write("C:\\S\\Y.TXT", "y");
  Write("D:\\P\\Q\\Z.TXT", "z");
  Opened here, there;
  After before, after;
  ChooseDrive('C');
  LookAtOpening(&here, "S");
  ChooseDrive('D');
  LookAtOpening(&there, "");
  Run({Jump('S'), LookAfter(&before), "command 109", "command 109", LookAfter(&after), "quit"});
  EXPECT_EQ(here.selected, here.sourceRow);
  EXPECT_EQ(win::ToUtf8(here.path), "C:\\S");
  EXPECT_EQ(there.selected, 0);
  EXPECT_EQ(win::ToUtf8(there.path), "D:\\");
  EXPECT_EQ(there.rows, 3) << "D:\\, P and Q";
  EXPECT_EQ(after.drive, before.drive);
  EXPECT_EQ(after.count, before.count);
  EXPECT_EQ(after.current, "S");
}

TEST_F(PickerTest, ADirectoryMadeBeforeTheSourceIsSelectedAndTheCopyStillStartsAtTheSource) {
  // A\S comes before S in tree order and bears its name: the source must not be taken for it.
  Write("C:\\A\\S\\WRONG.TXT", "w");
  Write("C:\\S\\TOP.TXT", "t");
  Write("C:\\S\\Y\\RIGHT.TXT", "r");
  std::string shown;
  int newRow = -1, selected = -1;
  ChooseDrive('C');
  win::test::OnModalDialog({0, win::ToCp932("コピー先ディレクトリ選択")},
                           [&](const win::test::ModalInfo& d) {
                             MakeBelow(d.dialog, "", "new");
                             shown = win::ToUtf8(win::test::ItemText(d.dialog, 22));
                             selected = win::test::ListSelection(d.dialog, 21);
                             newRow = RowOf(*FrameOf(d.dialog), "NEW");
                             win::test::SetItemChecked(d.dialog, 19, false);
                             win::test::PressButton(d.dialog, IDOK);
                           });
  std::string closing;
  OnClosing(&closing);
  After after;
  // The second jump passes A\S on to S.
  Run({Jump('S'), Jump('S'), "command 109", LookAfter(&after), "quit"});
  EXPECT_EQ(shown, "C:\\NEW");
  EXPECT_EQ(newRow, 1) << "directly below its parent, the root";
  EXPECT_EQ(selected, newRow);
  EXPECT_EQ(closing, "コピーが正常に終了しました");
  EXPECT_EQ(Entries("C:\\new"), "TOP.TXT Y") << "the walk went through S's subtree";
  EXPECT_EQ(Entries("C:\\new\\Y"), "RIGHT.TXT");
  EXPECT_EQ(after.current, "S");
  EXPECT_EQ(Sounds().front(), "MKDIR.WAV");
}

TEST_F(PickerTest, MadeDirectoryNamesAreCheckedBeforeAnythingIsMade) {
  Write("C:\\S\\FILE.TXT", "f");
  struct Case {
    const char* name;
    const char* error;  // "" when made
  };
  const Case cases[] = {
      {"FILE.TXT", "同名のディレクトリかファイルが存在します"},
      {"NINECHARS", "ディレクトリ名が正しくありません"},
      {"NAME.LONG", "ディレクトリ名が正しくありません"},
      {"A\\B", "ディレクトリ名が正しくありません"},
      {"GOOD.DIR", ""},
  };
  std::vector<std::string> errors(std::size(cases));
  std::vector<std::string> shown(std::size(cases));
  ChooseDrive('C');
  win::test::OnModalDialog(
      {0, win::ToCp932("コピー先ディレクトリ選択")}, [&](const win::test::ModalInfo& d) {
        for (size_t i = 0; i < std::size(cases); ++i) {
          MakeBelow(d.dialog, "S", cases[i].name, *cases[i].error ? &errors[i] : nullptr);
          shown[i] = win::ToUtf8(win::test::ItemText(d.dialog, 22));
        }
        win::test::PressButton(d.dialog, IDCANCEL);
      });
  After after;
  Run({Jump('S'), "command 109", LookAfter(&after), "quit"});
  for (size_t i = 0; i + 1 < std::size(cases); ++i) {
    EXPECT_EQ(errors[i], cases[i].error) << cases[i].name;
    EXPECT_EQ(shown[i], "C:\\S") << cases[i].name;
  }
  EXPECT_EQ(shown.back(), "C:\\S\\GOOD.DIR");
  EXPECT_EQ(Entries("C:\\S"), "FILE.TXT good.dir");
  EXPECT_EQ(after.current, "S") << "the cursor is back on the source after Cancel";
}

TEST_F(PickerTest, ADoubleClickOnARowAcceptsTheDialogWithThatRow) {
  Write("C:\\S\\A.TXT", "a");
  fs::create_directories(Host("C:\\T"));
  ChooseDrive('C');
  win::test::OnModalDialog({0, win::ToCp932("コピー先ディレクトリ選択")},
                           [&](const win::test::ModalInfo& d) {
                             int row = RowOf(*FrameOf(d.dialog), "T");
                             HWND list = GetDlgItem(d.dialog, 21);
                             RECT r{};
                             GetWindowRect(list, &r);
                             int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
                             int x = r.left + 30, y = r.top + 2 + row * h + h / 2;
                             win::input::MouseButton(0, true, x, y, 1);
                             win::input::MouseButton(0, false, x, y, 1);
                             win::input::MouseButton(0, true, x, y, 2);
                             win::input::MouseButton(0, false, x, y, 2);
                           });
  std::string closing;
  OnClosing(&closing);
  Run({Jump('S'), "command 109", "quit"});
  EXPECT_EQ(closing, "コピーが正常に終了しました");
  EXPECT_EQ(Entries("C:\\T"), "A.TXT");
}

TEST_F(PickerTest, ANetworkTargetDriveIsRefusedAndNothingStarts) {
  fs::create_directories(root_ / "net");
  std::ofstream(WinDir() / "SYSTEM.INI", std::ios::app)
      << "N=" << (root_ / "net").string() << ",network\r\n";
  dos::ReloadDrives();
  Write("C:\\S\\A.TXT", "a");
  ChooseDrive('N');
  std::string error;
  OnError(&error);
  After after;
  Run({Jump('S'), "key Insert", LookAfter(&after), "quit"});
  EXPECT_EQ(error, "ネットワークドライブでは使用できません");
  for (const auto& m : win::test::ModalHistory()) EXPECT_NE(m.templateId, 17) << "no target dialog";
  EXPECT_EQ(Sounds(), std::vector<std::string>{"ERROR.WAV"});
  EXPECT_EQ(after.current, "S");
}

TEST_F(PickerTest, ATargetWhosePathDoesNotFitIsRefusedAndTheDialogStays) {
  Write("C:\\S\\A.TXT", "a");
  fs::path deep = DriveC();
  std::string below;
  for (char c = 'A'; c <= 'F'; ++c) {
    std::string name = std::string(8, c) + "." + std::string(3, c);
    deep /= name;
    below += (below.empty() ? "" : "\\") + name;
  }
  fs::create_directories(deep);
  std::string error;
  bool stayed = false;
  ChooseDrive('C');
  win::test::OnModalDialog({17, ""}, [&](const win::test::ModalInfo& d) {
    int row = RowOf(*FrameOf(d.dialog), below);
    ASSERT_GE(row, 0) << "the tree holds the sixth level";
    win::test::SelectListItem(d.dialog, 21, row);
    OnError(&error);
    win::test::PressButton(d.dialog, IDOK);
    stayed = IsWindow(d.dialog);
    win::test::PressButton(d.dialog, IDCANCEL);
  });
  Run({Jump('S'), "command 109", "quit"});
  EXPECT_EQ(error, "ディレクトリ名が長すぎます") << "80 characters do not fit a path";
  EXPECT_TRUE(stayed);
  EXPECT_EQ(Entries("C:\\S"), "A.TXT");
}

TEST_F(PickerTest, TheListDrawsADeepTreeWithJapaneseNames) {
  Setting("Subdir", "0");
  Write("C:\\S\\A.TXT", "a");
  fs::create_directories(DriveC() / "資料" / "二〇二六" / "会議" / "議事録" / "第一回");
  fs::create_directories(DriveC() / "資料" / "写真");
  fs::create_directories(DriveC() / "S" / "DEEP" / "ER" / "STILL");
  std::string shot = ShotPath("copy-target-47.png");
  std::string shot17 = ShotPath("copy-target-17.png");
  ChooseDrive('C');
  win::test::OnModalDialog({47, ""}, [&](const win::test::ModalInfo& d) {
    win::test::SelectListItem(d.dialog, 21, RowOf(*FrameOf(d.dialog), "S\\DEEP\\ER"));
  });
  ChooseDrive('C');
  // The pictures are taken from the script, once the dialogs are painted.
  Run({Jump('S'), "key Enter", "key Down", "key Enter", "command 109", "screenshot " + shot,
       "key Escape", "key Escape", "command 109", "screenshot " + shot17, "key Escape", "quit"});
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_TRUE(fs::exists(shot17));
}

// In the long-name view the button makes a host name, shown by its alias; a taken or bad
// name is refused and nothing is made.
TEST_F(PickerTest, TheLongNameViewMakesAHostNamedDirectory) {
  Setting("LongName", "1");
  Write("C:\\S\\Annual report.txt", "f");
  struct Case {
    const char* name;
    const char* error;  // "" when made
  };
  const Case cases[] = {
      {"annual REPORT.TXT", "同名のディレクトリかファイルが存在します"},
      {"ANNUAL~1.TXT", "同名のディレクトリかファイルが存在します"},
      {"..", "ディレクトリ名が正しくありません"},
      {"Drafts for the annual report", ""},
  };
  std::vector<std::string> errors(std::size(cases));
  std::string shown;
  ChooseDrive('C');
  win::test::OnModalDialog(
      {0, win::ToCp932("コピー先ディレクトリ選択")}, [&](const win::test::ModalInfo& d) {
        for (size_t i = 0; i < std::size(cases); ++i)
          MakeBelow(d.dialog, "S", cases[i].name, *cases[i].error ? &errors[i] : nullptr);
        shown = win::ToUtf8(win::test::ItemText(d.dialog, 22));
        win::test::PressButton(d.dialog, IDCANCEL);
      });
  Run({Jump('S'), "command 109", "quit"});
  for (size_t i = 0; i + 1 < std::size(cases); ++i)
    EXPECT_EQ(errors[i], cases[i].error) << cases[i].name;
  EXPECT_EQ(shown, "C:\\S\\DRAFTS~1");
  EXPECT_EQ(Entries("C:\\S"), "Annual report.txt Drafts for the annual report");
}

}  // namespace
}  // namespace opstest
