#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/ProgramValues.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/profile/Profile.h"
#include "platform/win/shell/Help.h"
#include "platform/win/shell/Sound.h"
#include "platform/win/user/TestHooks.h"
#include "tests/app/ProgramFixture.h"

namespace fs = std::filesystem;
using apptest::RectOf;
using apptest::VisibleOf;

namespace {

class FrameTest : public apptest::ProgramFixture {};

constexpr const char* kFrame = "NUV for Windows Frame";
constexpr const char* kTree1 = "NUV for Windows TREE1";
constexpr const char* kFilePane = "NUV for WindowsFILEVIEW";

bool Has(const std::string& dump, const std::string& text) {
  return dump.find(text) != std::string::npos;
}

}  // namespace

TEST_F(FrameTest, FirstStartMakesTheWindowsDirectoryAndOpensTheTreeScreen) {
  fs::remove_all(WinDir());
  EXPECT_EQ(Run({DumpLine(1), ShotLine("frame-first-start.png"), "quit"}), 0);
  EXPECT_TRUE(fs::exists(WinDir() / "WIN.INI"));
  EXPECT_TRUE(fs::exists(WinDir() / "SYSTEM.INI"));
  std::string dump = DumpText(1);
  EXPECT_TRUE(VisibleOf(dump, kFrame));
  EXPECT_TRUE(Has(dump, "caption=\"NUV for Windows\""));
  EXPECT_TRUE(VisibleOf(dump, kTree1));  // "Treemode" 1 by default: the horizontal tree
  EXPECT_FALSE(VisibleOf(dump, "NUV for Windows TREE2"));
  EXPECT_FALSE(VisibleOf(dump, "NUV for Windows FILE"));
}

TEST_F(FrameTest, TheStoredSizeChoosesHowTheFrameOpens) {
  struct Case {
    const char* size;
    const char* cx;
    const char* cy;
    const char* rect;  // empty: minimized
  } cases[] = {
      {"0", "600", "400", "10,20,610,420"},
      {"0", "0", "400", "0,0,1024,576"},  // the platform's default rectangle
      {"1", "600", "400", "0,0,1024,768"},
      {"2", "600", "400", ""},
  };
  for (const Case& c : cases) {
    Setting("Size", c.size);
    Setting("WinX", "10");
    Setting("WinY", "20");
    Setting("WinCX", c.cx);
    Setting("WinCY", c.cy);
    Run({DumpLine(1), "quit"});
    std::string dump = DumpText(1);
    if (*c.rect) {
      EXPECT_EQ(RectOf(dump, kFrame), c.rect) << "Size " << c.size << " WinCX " << c.cx;
    } else {
      // Minimized: the frame has no client area left for its panes; it keeps the stored
      // place for the restore.
      EXPECT_EQ(RectOf(dump, kTree1), "10,109,10,109") << "minimized";
    }
  }
}

// The screen is 1,024 x 768; the default rectangle 0,0,1024,576.
TEST_F(FrameTest, AStoredRectangleThatDoesNotFitTheScreenGivesTheDefaultOne) {
  struct Case {
    const char* x;
    const char* y;
    const char* cx;
    const char* cy;
    const char* rect;
  } cases[] = {
      {"10", "20", "100000", "100000", "0,0,1024,576"},
      {"10", "20", "30000", "30000", "0,0,1024,576"},
      {"2147483647", "20", "600", "400", "0,0,1024,576"},
      {"-2147483648", "-2147483648", "2147483647", "2147483647", "0,0,1024,576"},
      {"10", "20", "1025", "400", "0,0,1024,576"},  // wider than the screen
      {"10", "20", "-600", "400", "0,0,1024,576"},
      {"1024", "20", "600", "400", "0,0,1024,576"},      // wholly right of the screen
      {"500", "400", "600", "400", "500,400,1100,800"},  // partly on it: kept
  };
  for (const Case& c : cases) {
    Setting("WinX", c.x);
    Setting("WinY", c.y);
    Setting("WinCX", c.cx);
    Setting("WinCY", c.cy);
    EXPECT_EQ(Run({DumpLine(1), "quit"}), 0);
    EXPECT_EQ(RectOf(DumpText(1), kFrame), c.rect)
        << c.x << "," << c.y << " " << c.cx << "x" << c.cy;
  }
}

// A maximised or minimised start keeps the stored rectangle for the restore.
TEST_F(FrameTest, RestoringAfterAMaximisedOrMinimisedStartReturnsToTheStoredRectangle) {
  for (const char* size : {"1", "2"}) {
    Setting("Size", size);
    Setting("WinX", "30");
    Setting("WinY", "40");
    Setting("WinCX", "500");
    Setting("WinCY", "300");
    Run({DumpLine(1), "restore", DumpLine(2), "quit"});
    EXPECT_EQ(RectOf(DumpText(1), kFrame), *size == '1' ? "0,0,1024,768" : "30,40,530,340")
        << "Size " << size;
    EXPECT_EQ(RectOf(DumpText(2), kFrame), "30,40,530,340") << "Size " << size;
    EXPECT_EQ(Stored("Size"), "0") << "Size " << size;
    EXPECT_EQ(Stored("WinX"), "30");
    EXPECT_EQ(Stored("WinY"), "40");
    EXPECT_EQ(Stored("WinCX"), "500");
    EXPECT_EQ(Stored("WinCY"), "300");
  }
}

TEST_F(FrameTest, SizeEventsStoreTheWindowStateAndMovesOfAMaximizedFrameDoNot) {
  Setting("WinX", "30");
  Setting("WinY", "40");
  Setting("WinCX", "500");
  Setting("WinCY", "300");
  Run({"maximize", "quit"});
  EXPECT_EQ(Stored("Size"), "1");
  EXPECT_EQ(Stored("WinCX"), "500");  // the restored rectangle stays
  Setting("Size", "0");
  Run({"minimize", "quit"});
  EXPECT_EQ(Stored("Size"), "2");
  Setting("Size", "0");
  Setting("WinX", "30");
  Run({"resize 640 480", "quit"});
  EXPECT_EQ(Stored("Size"), "0");
  EXPECT_EQ(Stored("WinX"), "30");
  EXPECT_EQ(Stored("WinCX"), "640");
  EXPECT_EQ(Stored("WinCY"), "480");
}

// The geometry written at quit leaves a read-only settings file as it was.
TEST_F(FrameTest, AReadOnlySettingsFileIsNotRewrittenAtQuit) {
  Setting("WinX", "30");
  Setting("WinCX", "500");
  const fs::path ini = WinDir() / "VELDIX.INI";
  std::string before;
  {
    std::ifstream in(ini, std::ios::binary);
    before.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::permissions(ini, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(Run({"resize 640 480", "quit"}), 0);
  std::ifstream in(ini, std::ios::binary);
  std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(after, before);
  EXPECT_EQ(Stored("WinCX"), "500");
  EXPECT_EQ(fs::status(ini).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(FrameTest, TheCommandLineNamesTheStartDrive) {
  Run({DumpLine(1), "quit"}, "d:");
  Run({DumpLine(2), "quit"}, "");
  Run({DumpLine(3), "quit"}, "C:\\DOCS\\X.TXT");
  EXPECT_TRUE(Has(DumpText(1), "\"D:\\\\\""));
  EXPECT_TRUE(Has(DumpText(2), "\"C:\\\\\""));  // the current DOS drive
  EXPECT_TRUE(Has(DumpText(3), "\"C:\\\\\""));
}

// Client area 1,024 x 558 below the 18-pixel menu bar; CharH 16 and SysCharH 16.
TEST_F(FrameTest, PanesAreLaidOutAsTheSettingsSay) {
  struct Case {
    const char* file;
    const char* drive;
    const char* toolbar;
    const char* tree;     // both tree views
    const char* pathBar;  // the tree path bar
    bool filePane;        // shown
  } cases[] = {
      {"1", "1", "1", "0,89,1024,406", "0,71,1024,89", true},
      {"0", "1", "1", "0,89,1024,578", "0,71,1024,89", false},  // 2 pixels below the client
      {"1", "0", "0", "0,34,1024,406", "0,16,1024,34", true},   // the path bar 2 pixels above
      {"0", "0", "0", "0,34,1024,578", "0,16,1024,34", false},
  };
  for (const Case& c : cases) {
    Setting("File", c.file);
    Setting("Drive", c.drive);
    Setting("Toolbar", c.toolbar);
    Run({DumpLine(1), "quit"});
    std::string dump = DumpText(1);
    std::string label =
        std::string("File ") + c.file + " Drive " + c.drive + " Toolbar " + c.toolbar;
    EXPECT_EQ(RectOf(dump, kTree1), c.tree) << label;
    EXPECT_TRUE(Has(dump, std::string("rect=") + c.pathBar + " visible=1")) << label;
    EXPECT_EQ(VisibleOf(dump, kFilePane), c.filePane) << label;
    if (c.filePane) {
      EXPECT_EQ(RectOf(dump, kFilePane), "0,406,1024,576") << label;
    }
    EXPECT_EQ(Has(dump, "rect=0,18,1024,46 visible=1"), *c.drive == '1') << label;  // drive bar
  }
}

TEST_F(FrameTest, ALowClientAreaGivesTheTreeTheWholeHeight) {
  // 118 - 18 = a client area 100 pixels high: the file pane keeps its place and is shown.
  Run({"resize 768 118", DumpLine(1), "quit"});
  std::string dump = DumpText(1);
  EXPECT_EQ(RectOf(dump, kTree1), "0,89,768,120");
  EXPECT_EQ(RectOf(dump, kFilePane), "0,406,1024,576");
  EXPECT_TRUE(VisibleOf(dump, kFilePane));
}

TEST_F(FrameTest, HelpFilesByScreenAndAQuitRequestForEachAtExit) {
  win::ClearRecordedHelpRequests();
  Run({"command 154", "command 156", "command 155", "key F1", "quit"});
  std::vector<std::pair<std::string, UINT>> got;
  for (const auto& r : win::RecordedHelpRequests()) got.push_back({r.file, r.command});
  std::vector<std::pair<std::string, UINT>> want = {
      {"NUVW.HLP", HELP_INDEX},   {"NUVW3.HLP", HELP_INDEX}, {"WINHELP.HLP", HELP_INDEX},
      {"NUVW.HLP", HELP_INDEX},   {"NUVW.HLP", HELP_QUIT},   {"NUVW3.HLP", HELP_QUIT},
      {"WINHELP.HLP", HELP_QUIT},
  };
  EXPECT_EQ(got, want);
}

TEST_F(FrameTest, TheNetworkItemStandsAboveTheExitItemOnlyWithADriver) {
  Run({"key Alt+F", DumpLine(1), "key Escape", "quit"});
  EXPECT_FALSE(Has(DumpText(1), "ネットワークへ接続"));
  WritePrivateProfileString("boot", "network.drv", "NUVWNET.DRV", "SYSTEM.INI");
  Run({"key Alt+F", DumpLine(2), "key Escape", "quit"});
  std::string dump = DumpText(2);
  size_t net = dump.find("ネットワークへ接続");
  ASSERT_NE(net, std::string::npos);
  EXPECT_EQ(dump.find("ネットワークへ接続", net + 1), std::string::npos);  // once
  EXPECT_LT(dump.find("ファイル名を指定して実行"), net);
  EXPECT_GT(dump.find("NUV for Windowsの終了"), net);
}

TEST_F(FrameTest, SoundsAreReadAtEveryEventAndTheDialogWritesAllElevenKeysOnOk) {
  fs::create_directories(DriveC() / "SND");
  std::ofstream(DriveC() / "SND" / "VER.WAV") << "RIFF";
  Setting("バージョン情報時のｻｳﾝﾄﾞ", "C:\\SND\\VER.WAV", "NUVW Sound");
  Setting("終了時のｻｳﾝﾄﾞ", "C:\\SND\\VER.WAV", "NUVW Sound");
  win::ClearRecordedSounds();
  win::test::OnModalDialog({4, ""}, [](const auto& d) { win::test::PressButton(d.dialog, 1); });
  win::test::OnModalDialog({221, ""}, [](const auto& d) {
    EXPECT_EQ(win::ToUtf8(win::test::ItemText(d.dialog, 223)), "ｻｳﾝﾄﾞなし");
    ASSERT_EQ(win::test::ListItems(d.dialog, 222).size(), 11u);
    win::test::SelectListItem(d.dialog, 222, 9);
    EXPECT_EQ(win::test::ItemText(d.dialog, 223), "C:\\SND\\VER.WAV");
    win::test::PressButton(d.dialog, 225);  // no sound
    EXPECT_EQ(win::ToUtf8(win::test::ItemText(d.dialog, 223)), "ｻｳﾝﾄﾞなし");
    win::test::PressButton(d.dialog, 1);
  });
  win::test::OnModalDialog({4, ""}, [](const auto& d) { win::test::PressButton(d.dialog, 1); });
  Run({"command 103", "command 162", "command 103", "quit"});
  int versionSounds = 0;
  for (const auto& r : win::RecordedSounds()) {
    EXPECT_EQ(r.flags, static_cast<UINT>(SND_ASYNC | SND_NODEFAULT));
    versionSounds += r.dosPath == "C:\\SND\\VER.WAV";
  }
  EXPECT_EQ(versionSounds, 2);  // the first version box and the exit; not the second box
  char keys[1024];
  int n = GetPrivateProfileString("NUVW Sound", nullptr, "", keys, sizeof keys, "VELDIX.INI");
  int count = 0;
  for (const char* k = keys; k < keys + n && *k; k += std::strlen(k) + 1) ++count;
  EXPECT_EQ(count, 11);
  EXPECT_EQ(Stored("バージョン情報時のｻｳﾝﾄﾞ", "NUVW Sound"), "");
  EXPECT_EQ(Stored("終了時のｻｳﾝﾄﾞ", "NUVW Sound"), "C:\\SND\\VER.WAV");
}

TEST_F(FrameTest, TheSoundDialogsCancelWritesNothing) {
  Setting("起動時のｻｳﾝﾄﾞ", "C:\\A.WAV", "NUVW Sound");
  win::test::OnModalDialog({221, ""}, [](const auto& d) {
    win::test::PressButton(d.dialog, 225);
    win::test::PressButton(d.dialog, 2);
  });
  Run({"command 162", "quit"});
  EXPECT_EQ(Stored("起動時のｻｳﾝﾄﾞ", "NUVW Sound"), "C:\\A.WAV");
  EXPECT_EQ(Stored("終了時のｻｳﾝﾄﾞ", "NUVW Sound"), "\x01");  // still absent
}

TEST_F(FrameTest, NoMemoryForTheFileListIsReportedAndStartUpGoesOn) {
  win::test::ClearModalHistory();
  win::test::FailNextAllocationOfAtLeast((2 * kDefaultBuffer + 1) * 24);
  win::test::OnModalDialog({0, win::ToCp932("エラー")},
                           [](const auto& d) { win::test::PressButton(d.dialog, 1); });
  Run({DumpLine(1), "quit"});
  win::test::ResetAllocationFailures();
  ASSERT_FALSE(win::test::ModalHistory().empty());
  EXPECT_EQ(win::ToUtf8(win::test::ModalHistory().front().text), "メモリが足りません");
  EXPECT_TRUE(VisibleOf(DumpText(1), kFrame));
}

TEST_F(FrameTest, QuittingWhileADialogIsOpenEndsCleanly) {
  // The exit arrives inside the dialog's modal loop: the frame goes only once the command
  // that opened the dialog has returned.
  for (const char* command : {"command 103", "command 162"}) {
    EXPECT_EQ(Run({command, "quit"}), 0) << command;
  }
}
