#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "common/FrameMessages.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/launch/LaunchFixture.h"

using launchtest::LaunchTest;
using launchtest::PaneShot;
using launchtest::Start;
namespace t = win::test;

namespace {

// A point inside the first name of the pane, from a dump.
std::string FirstCellClick(const std::string& dump) {
  std::string rect = apptest::RectOf(dump, "NUV for WindowsFILEVIEW");
  int l = 0, t = 0, r = 0, b = 0;
  if (std::sscanf(rect.c_str(), "%d,%d,%d,%d", &l, &t, &r, &b) != 4) return "";
  return "dblclick " + std::to_string(l + 6) + " " + std::to_string(t + 6);
}

}  // namespace

class FilePaneTest : public LaunchTest {};

TEST_F(FilePaneTest, NamesByBaseNameWithHiddenAndSystemFilesAndNoDirectories) {
  MakeFile("README.TXT", 1);
  MakeFile("READ.ME", 1);
  MakeFile("SYSTEM.DAT", 1, 0x04);
  MakeFile("HIDDEN.SYS", 1, 0x02);
  MakeFile("PLAIN", 1);
  MakeDir("SUBDIR");
  Setting("FileAttribute", "33");  // the file screen's filter does not apply here
  PaneShot s;
  Run({PaneProbe(&s), "quit"});
  ASSERT_TRUE(s.taken);
  EXPECT_EQ(s.loadedPath, "C:\\");
  EXPECT_EQ(s.names, (std::vector<std::string>{"HIDDEN.SYS", "PLAIN", "READ.ME", "README.TXT",
                                               "SYSTEM.DAT"}));
  EXPECT_GT(s.columns, 1);
}

TEST_F(FilePaneTest, OnlySubdirectoriesGiveAnEmptyPane) {
  MakeDir("A");
  MakeDir("B");
  PaneShot s;
  Run({PaneProbe(&s), "quit"});
  ASSERT_TRUE(s.taken);
  EXPECT_TRUE(s.names.empty());
}

TEST_F(FilePaneTest, ANarrowWindowShowsOneNamePerRowAndScrollsTheRest) {
  for (int i = 0; i < 30; ++i) MakeFile("F" + std::to_string(100 + i) + ".TXT", 1);
  PaneShot s;
  Run({"resize 100 400", PaneProbe(&s), "quit"});
  ASSERT_TRUE(s.taken);
  EXPECT_EQ(s.columns, 1);
  ASSERT_EQ(s.names.size(), 30u);
  EXPECT_EQ(s.names[0], "F100.TXT");
  EXPECT_EQ(s.names[29], "F129.TXT");
  ASSERT_GT(s.page, 0);
  EXPECT_EQ(s.range, (30 - s.page) + 1);
}

// The shared block holds 2 x Buffer + 1 records: the pane says when a directory has more.
TEST_F(FilePaneTest, MoreFilesThanTheBlockHoldsAreNotShownAndThatIsSaid) {
  Setting("Buffer", "2");
  for (int i = 0; i < 8; ++i) MakeFile("F" + std::to_string(i) + ".TXT", 1);
  PaneShot s;
  Run({PaneProbe(&s), ShotLine("launch-file-pane-cut.png"), "quit"});
  ASSERT_TRUE(s.taken);
  EXPECT_EQ(s.names.size(), 5u);
  EXPECT_TRUE(s.cut);
}

// The file screen's listing overwrites the shared records; back on the tree the pane reads
// its directory again.
TEST_F(FilePaneTest, TheFileScreenSuspendsThePaneAndEscReloadsIt) {
  MakeDir("DIRA");
  MakeFile("X.TXT", 1);
  MakeFile("Y.TXT", 1);
  PaneShot during, after;
  Run({"key Enter", PaneProbe(&during), "key Escape", PaneProbe(&after), "quit"});
  ASSERT_TRUE(during.taken);
  ASSERT_TRUE(after.taken);
  EXPECT_TRUE(during.suspended);
  EXPECT_FALSE(after.suspended);
  EXPECT_EQ(after.names, (std::vector<std::string>{"X.TXT", "Y.TXT"}));
}

// A tree rebuild while the file screen is shown (as a copy run ends with) names the same
// directory again; the file screen's records must still not show in the pane.
TEST_F(FilePaneTest, TheSameDirectoryAgainDuringTheFileScreenStillReloads) {
  MakeDir("DIRA");
  MakeFile("X.TXT", 1);
  t::OnModalDialog({4, ""}, [](const t::ModalInfo& d) {
    SendMessage(GetWindow(d.dialog, GW_OWNER), WM_DIRCHANGED, 0, 0);
    t::PressButton(d.dialog, IDOK);
  });
  PaneShot after;
  Run({"key Enter", "command 103", "key Escape", PaneProbe(&after), "quit"});
  ASSERT_TRUE(after.taken);
  EXPECT_EQ(after.loadedPath, "C:\\");
  EXPECT_EQ(after.names, std::vector<std::string>{"X.TXT"});
}

TEST_F(FilePaneTest, ADoubleClickStartsAProgramFromItsDirectoryOrOpensADocument) {
  MakeFile("INSTALL/SETUP.EXE", 1);
  MapProgram("SETUP.EXE", "setup");
  PaneShot s;
  Run({"key Down", PaneProbe(&s), DumpLine(1), "quit"});
  ASSERT_EQ(s.loadedPath, "C:\\INSTALL");
  std::string click = FirstCellClick(DumpText(1));
  ASSERT_FALSE(click.empty());
  Run({"key Down", click, "quit"});
  std::vector<Start> starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, std::vector<std::string>{"setup"});
  EXPECT_EQ(std::filesystem::canonical(starts[0].cwd),
            std::filesystem::canonical(HostC("INSTALL")));

  std::filesystem::remove_all(DriveC() / "INSTALL");
  MakeFile("DOCS/README.TXT", 1);
  WriteWinIni("[Extensions]\r\ntxt=notepad.exe ^.txt\r\n");
  Run({"key Down", click, "quit"});
  starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, (std::vector<std::string>{"NOTEPAD.EXE", HostC("DOCS/README.TXT")}));
  EXPECT_EQ(std::filesystem::canonical(starts[0].cwd), std::filesystem::canonical(DriveC()));
}

TEST_F(FilePaneTest, ScreenshotUnderTheTree) {
  for (const char* name : {"AUTOEXEC.BAT", "CONFIG.SYS", "COMMAND.COM", "README.TXT", "READ.ME",
                           "NOTES.DOC", "SETUP.EXE", "PLAIN", "IO.SYS", "MSDOS.SYS", "Z.ZIP"})
    MakeFile(name, 1);
  MakeDir("DOS");
  MakeDir("WINDOWS");
  Run({ShotLine("launch-file-pane.png"), "quit"});
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(::testing::TempDir()) /
                                      "launch-file-pane.png"));
}

TEST_F(FilePaneTest, TheRightButtonOpensTheTreeMenu) {
  MakeFile("A.TXT", 1);
  Run({DumpLine(1), "quit"});
  std::string rect = apptest::RectOf(DumpText(1), "NUV for WindowsFILEVIEW");
  int l = 0, t = 0, r = 0, b = 0;
  ASSERT_EQ(std::sscanf(rect.c_str(), "%d,%d,%d,%d", &l, &t, &r, &b), 4);
  Run({"rclick " + std::to_string(l + 200) + " " + std::to_string(t + 60), DumpLine(2),
       "key Escape", "quit"});
  std::string dump = DumpText(2);
  ASSERT_NE(dump.find("class=\"#32768\""), std::string::npos);
  EXPECT_NE(dump.find("ツリーのファイル出力"), std::string::npos);
}
