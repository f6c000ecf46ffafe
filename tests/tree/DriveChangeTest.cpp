// The drive change, the search level and the rescan through the real program, and the drive
// check with its messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/DriveTable.h"
#include "platform/dos/Drives.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/user/WinUser.h"
#include "tests/tree/CacheFiles.h"
#include "tests/tree/TreeFixture.h"
#include "tree/CheckDrive.h"

namespace fs = std::filesystem;
namespace t = win::test;
using treetest::CacheBytes;
using treetest::FindRun;
using treetest::HostEntry;
using treetest::PathShown;
using treetest::ReadHostFile;
using treetest::RunsOf;
using treetest::WriteHostFile;

namespace {

constexpr const char* kTree1 = "NUV for Windows TREE1";
constexpr WORD kDriveDialog = 24;
constexpr WORD kLevelDialog = 208;
constexpr int kDriveList = 25;
constexpr int kLevelEdit = 207;
constexpr int kLevelBar = 206;

class DriveChangeTest : public treetest::TreeFixture {
 protected:
  void SetUp() override {
    TreeFixture::SetUp();
    // A: a floppy drive without a disk; E: a mapped directory that has gone.
    std::ofstream(WinDir() / "SYSTEM.INI")
        << "[boot]\r\n[Drives]\r\nA=" << (root_ / "floppy").string()
        << ",removable\r\nC=" << DriveC().string() << "\r\nD=" << (root_ / "d").string()
        << "\r\nE=" << (root_ / "gone").string() << "\r\nN=" << (root_ / "d").string()
        << ",network\r\n";
    dos::ReloadDrives();
    t::ClearModalHistory();
  }
  void TearDown() override {
    t::ClearModalDialogHandlers();
    TreeFixture::TearDown();
  }
  bool Shows(int dump, const char* name) {
    return FindRun(RunsOf(DumpText(dump), kTree1), name) != nullptr;
  }
  // Every message box is answered with OK; the texts are in the history.
  static void AnswerMessageBoxes(int count) {
    for (int i = 0; i < count; ++i)
      t::OnModalDialog({0, "", true},
                       [](const t::ModalInfo& d) { t::PressButton(d.dialog, IDOK); });
  }
  // Chooses the drive `letter` in the drive dialog (OK), or Cancel when it is 0.
  static void ChooseDrive(char letter) {
    t::OnModalDialog({kDriveDialog, ""}, [letter](const t::ModalInfo& d) {
      if (!letter) {
        t::PressButton(d.dialog, IDCANCEL);
        return;
      }
      std::vector<std::string> items = t::ListItems(d.dialog, kDriveList);
      for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == std::string(1, letter)) t::SelectListItem(d.dialog, kDriveList, int(i));
      t::PressButton(d.dialog, IDOK);
    });
  }
  static std::vector<std::string> History() {
    std::vector<std::string> out;
    for (const t::ModalInfo& m : t::ModalHistory())
      out.push_back(m.messageBox ? win::ToUtf8(m.text) : "dialog " + std::to_string(m.templateId));
    return out;
  }
};

TEST_F(DriveChangeTest, TheDialogListsThePresentDrivesWithTheCurrentOneChosen) {
  MakeDirs({"ON_C"});
  fs::create_directories(root_ / "d" / "ON_D");
  std::vector<std::string> items;
  std::string chosen;
  t::OnModalDialog({kDriveDialog, ""}, [&](const t::ModalInfo& d) {
    items = t::ListItems(d.dialog, kDriveList);
    chosen = items.at(static_cast<size_t>(t::ListSelection(d.dialog, kDriveList)));
    t::SelectListItem(d.dialog, kDriveList, 2);
    t::PressButton(d.dialog, IDOK);
  });
  Run({"command 102", DumpLine(1), ShotLine("drive-dialog-after.png"), "quit"});
  EXPECT_EQ(items, (std::vector<std::string>{"A", "C", "D", "E", "N"}));
  EXPECT_EQ(chosen, "C");
  EXPECT_EQ(PathShown(DumpText(1)), "D:\\");
  EXPECT_TRUE(Shows(1, "ON_D"));
}

TEST_F(DriveChangeTest, ChoosingTheDriveShownBuildsItAgainFromTheRoot) {
  MakeDirs({"A"});
  ChooseDrive('C');
  Run({"key Down", DumpLine(1), "command 102", DumpLine(2), "quit"});
  EXPECT_EQ(PathShown(DumpText(1)), "C:\\A");
  EXPECT_EQ(PathShown(DumpText(2)), "C:\\");
}

TEST_F(DriveChangeTest, ADriveThatIsNotReadyIsRefusedAndTheDialogAsksAgain) {
  for (char letter : {'A', 'E'}) {
    t::ClearModalHistory();
    ChooseDrive(letter);
    AnswerMessageBoxes(1);
    int preselected = -1;
    t::OnModalDialog({kDriveDialog, ""}, [&](const t::ModalInfo& d) {
      preselected = t::ListSelection(d.dialog, kDriveList);
      t::PressButton(d.dialog, IDCANCEL);
    });
    Run({"command 102", DumpLine(1), "quit"});
    std::string message = std::string("ドライブ ") + letter + ": の準備ができていません";
    EXPECT_EQ(History(), (std::vector<std::string>{"dialog 24", message, "dialog 24"})) << letter;
    EXPECT_EQ(preselected, 1) << letter;  // C:, the current drive, again
    EXPECT_EQ(PathShown(DumpText(1)), "C:\\") << letter;
  }
}

TEST_F(DriveChangeTest, TheDriveBarsChoiceOfADriveNotReadyIsRefusedWithoutADialog) {
  AnswerMessageBoxes(1);
  t::OnModalDialog({4, ""}, [](const t::ModalInfo& d) {
    PostMessage(GetParent(d.dialog), 0x68, 1, 0);  // WM_SELECTDRIVE, drive A: + 1
    t::PressButton(d.dialog, IDOK);
  });
  Run({"command 103", DumpLine(1), "quit"});
  EXPECT_EQ(History(),
            (std::vector<std::string>{"dialog 4", "ドライブ A: の準備ができていません"}));
  EXPECT_EQ(PathShown(DumpText(1)), "C:\\");
}

TEST_F(DriveChangeTest, TheCheckNamesWhatIsWrongWithTheDrive) {
  DriveTable drives;
  drives.Fill();
  struct Case {
    char letter;
    int refuseNetwork;
    int result;
    const char* message;  // empty: none
  } cases[] = {
      {'?', 0, -1, "ドライブ番号は A～Z です"},
      {'Q', 0, -1, "ドライブが接続されていません"},
      {'N', 1, -1, "ネットワークドライブでは使用できません"},
      {'N', 0, 13, ""},
      {'a', 0, -1, "ドライブ A: の準備ができていません"},
      {'c', 1, 2, ""},
  };
  for (const Case& c : cases) {
    t::ClearModalHistory();
    AnswerMessageBoxes(1);
    EXPECT_EQ(CheckDrive(nullptr, drives, c.letter, c.refuseNetwork), c.result) << c.letter;
    std::vector<std::string> want;
    if (*c.message) want.push_back(c.message);
    EXPECT_EQ(History(), want) << c.letter;
    t::ClearModalDialogHandlers();
  }
}

TEST_F(DriveChangeTest, StartUpAsksForTheDriveWithDriveSelectOrANotReadyFloppy) {
  fs::create_directories(root_ / "d" / "ON_D");
  struct Case {
    const char* driveSelect;
    const char* cmdLine;
    char choose;
    const char* preselected;
    const char* path;
  } cases[] = {
      {"1", "", 'D', "C", "D:\\"},
      {"1", "", 0, "C", "C:\\"},  // cancelled: the current drive
      {"0", "A:", 'C', "A", "C:\\"},
  };
  for (const Case& c : cases) {
    Setting("DriveSelect", c.driveSelect);
    std::string preselected;
    t::OnModalDialog({kDriveDialog, ""}, [&](const t::ModalInfo& d) {
      std::vector<std::string> items = t::ListItems(d.dialog, kDriveList);
      preselected = items.at(static_cast<size_t>(t::ListSelection(d.dialog, kDriveList)));
      int want = -1;
      for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == std::string(1, c.choose)) want = static_cast<int>(i);
      if (want < 0) {
        t::PressButton(d.dialog, IDCANCEL);
        return;
      }
      t::SelectListItem(d.dialog, kDriveList, want);
      t::PressButton(d.dialog, IDOK);
    });
    Run({DumpLine(1), "quit"}, c.cmdLine);
    EXPECT_EQ(preselected, c.preselected) << c.cmdLine << c.driveSelect;
    EXPECT_EQ(PathShown(DumpText(1)), c.path) << c.cmdLine << c.driveSelect;
    t::ClearModalDialogHandlers();
  }
}

TEST_F(DriveChangeTest, LevelsOutsideOneToThirtyTwoAreRefusedAndChangeNothing) {
  Setting("Level", "3");
  Setting("FileGetInfo", "1");
  MakeDirs({"A"});
  for (const char* typed : {"0", "33", "ab"}) {
    t::ClearModalHistory();
    t::OnModalDialog({kLevelDialog, ""}, [typed](const t::ModalInfo& d) {
      t::SetItemText(d.dialog, kLevelEdit, typed);
      t::PressButton(d.dialog, IDOK);
    });
    AnswerMessageBoxes(1);
    Run({"command 101", "quit"});
    EXPECT_EQ(History(), (std::vector<std::string>{"dialog 208", "検索レベルは 1～32 です"}))
        << typed;
    EXPECT_EQ(Stored("Level"), "3") << typed;
    EXPECT_FALSE(HostEntry(DriveC(), "TREEINFO.NUV").empty()) << typed;  // not dropped
  }
}

TEST_F(DriveChangeTest, ALevelChangeDropsTheCacheAndScansToTheNewDepth) {
  Setting("FileGetInfo", "1");
  for (const char* typed : {"2", "1"}) {  // the level shown again drops the cache all the same
    MakeDirs({"A/B"});
    Setting("Level", "1");
    WriteHostFile(DriveC() / "TREEINFO.NUV", CacheBytes({{"C:\\", 0}, {"GHOST", 1}}));
    t::OnModalDialog({kLevelDialog, ""}, [typed](const t::ModalInfo& d) {
      t::SetItemText(d.dialog, kLevelEdit, typed);
      t::PressButton(d.dialog, IDOK);
    });
    Run({DumpLine(1), "command 101", DumpLine(2), "quit"});
    EXPECT_TRUE(Shows(1, "GHOST")) << typed;
    EXPECT_FALSE(Shows(2, "GHOST")) << typed;
    EXPECT_TRUE(Shows(2, "A")) << typed;
    EXPECT_EQ(Shows(2, "B"), std::string(typed) == "2") << typed;
    EXPECT_EQ(Stored("Level"), typed);
    std::string written = ReadHostFile(HostEntry(DriveC(), "TREEINFO.NUV"));
    EXPECT_EQ(std::string(written.c_str() + 26), "A") << typed;
  }
}

TEST_F(DriveChangeTest, TheScrollBarsUpperArrowRaisesTheLevel) {
  Setting("Level", "2");
  std::vector<std::string> shown;
  t::OnModalDialog({kLevelDialog, ""}, [&](const t::ModalInfo& d) {
    HWND bar = GetDlgItem(d.dialog, kLevelBar);
    shown.push_back(t::ItemText(d.dialog, kLevelEdit));
    for (WPARAM code : {SB_LINEUP, SB_LINEUP, SB_LINEDOWN, SB_BOTTOM, SB_LINEDOWN, SB_TOP}) {
      SendMessage(d.dialog, WM_VSCROLL, code, reinterpret_cast<LPARAM>(bar));
      shown.push_back(t::ItemText(d.dialog, kLevelEdit));
    }
    t::PressButton(d.dialog, IDOK);
  });
  Run({"dump " + (root_ / "level").string(), "command 101", ShotLine("level-dialog.png"), "quit"});
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "4", "3", "1", "1", "32"}));
  EXPECT_EQ(Stored("Level"), "32");
}

TEST_F(DriveChangeTest, RescanDeletesTheCacheAndScansAgain) {
  for (const char* keep : {"0", "1"}) {
    MakeDirs({"REAL"});
    Setting("FileGetInfo", keep);
    WriteHostFile(DriveC() / "TREEINFO.NUV", CacheBytes({{"C:\\", 0}, {"GHOST", 1}}));
    Run({DumpLine(1), "key Down", "command 110", DumpLine(2), "quit"});
    bool keeps = std::string(keep) == "1";
    EXPECT_EQ(Shows(1, "GHOST"), keeps) << keep;
    EXPECT_TRUE(Shows(2, "REAL")) << keep;
    EXPECT_EQ(PathShown(DumpText(2)), "C:\\") << keep;  // back on the root
    fs::path file = HostEntry(DriveC(), "TREEINFO.NUV");
    EXPECT_EQ(file.empty(), !keeps) << keep;
    if (keeps) {
      EXPECT_EQ(std::string(ReadHostFile(file).c_str() + 26), "REAL");
    }
  }
}

TEST_F(DriveChangeTest, TheSourceDialogSetsFileGetInfo) {
  struct Case {
    const char* before;
    bool check;
    int button;
    const char* after;
  } cases[] = {{"0", true, IDOK, "1"}, {"1", false, IDOK, "0"}, {"0", true, IDCANCEL, "0"}};
  for (const Case& c : cases) {
    Setting("FileGetInfo", c.before);
    bool shown = false;
    t::OnModalDialog({96, ""}, [&](const t::ModalInfo& d) {
      shown = t::IsItemChecked(d.dialog, 97);
      t::SetItemChecked(d.dialog, 97, c.check);
      t::PressButton(d.dialog, c.button);
    });
    Run({"command 111", "quit"});
    EXPECT_EQ(shown, std::string(c.before) == "1");
    EXPECT_EQ(Stored("FileGetInfo"), c.after);
  }
}

}  // namespace
