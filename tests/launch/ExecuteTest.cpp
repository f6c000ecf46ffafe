#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/dos/Drives.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/profile/Profile.h"
#include "tests/launch/LaunchFixture.h"

namespace fs = std::filesystem;
namespace t = win::test;
using launchtest::LaunchTest;
using launchtest::Start;

namespace {

constexpr WORD kInputDialog = 32514;
constexpr WORD kRunDialog = 304;
constexpr int kInputEdit = 102;
constexpr int kRunEdit = 305;

std::string Canon(const std::string& p) {
  std::error_code ec;
  fs::path c = fs::canonical(p, ec);
  return ec ? p : c.string();
}

// Answers the next message box with OK and keeps its text.
void AnswerMessageBox(std::string* text) {
  t::OnModalDialog({0, "", true}, [text](const t::ModalInfo& d) {
    *text = win::ToUtf8(d.text);
    t::PressButton(d.dialog, IDOK);
  });
}

}  // namespace

class ExecuteTest : public LaunchTest {
 protected:
  // The file screen on C:\, then into its only directory and onto its first file.
  std::vector<std::string> IntoOnlyDirectory() { return {"key Enter", "command 118", "key Down"}; }
  // Executes that file and collects the one start it should make.
  std::vector<Start> ExecuteFirstFile() {
    auto script = IntoOnlyDirectory();
    script.insert(script.end(), {"command 118", "quit"});
    Run(script);
    return WaitStarts(1);
  }
  void AddDrive(const char* letter, const std::string& dir, const char* kind) {
    fs::create_directories(root_ / dir);
    std::string value = (root_ / dir).string() + kind;
    WritePrivateProfileString("Drives", letter, value.c_str(), "SYSTEM.INI");
    dos::ReloadDrives();
  }
};

// The file screen made C:\DOCS the current directory when it entered it; the document's
// start leaves it there.
TEST_F(ExecuteTest, ADocumentOpensWithItsAssociationFromTheCurrentDirectory) {
  MakeFile("DOCS/README.TXT", 10);
  WriteWinIni("[Extensions]\r\ntxt=notepad.exe ^.txt\r\n");
  std::vector<Start> starts = ExecuteFirstFile();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, (std::vector<std::string>{"NOTEPAD.EXE", HostC("DOCS/README.TXT")}));
  EXPECT_EQ(Canon(starts[0].cwd), Canon(HostC("DOCS")));
}

TEST_F(ExecuteTest, AProgramStartsFromItsOwnDirectory) {
  MakeFile("INSTALL/SETUP.EXE", 10);
  MapProgram("SETUP.EXE", "setup");
  std::vector<Start> starts = ExecuteFirstFile();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, std::vector<std::string>{"setup"});
  EXPECT_EQ(Canon(starts[0].cwd), Canon(HostC("INSTALL")));
}

TEST_F(ExecuteTest, AProgramNamedInLowerCaseIsAProgram) {
  fs::create_directories(DriveC() / "bin");
  std::ofstream(DriveC() / "bin" / "tool.exe") << "x";
  MapProgram("TOOL.EXE", "tool");
  std::vector<Start> starts = ExecuteFirstFile();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, std::vector<std::string>{"tool"});
  EXPECT_EQ(Canon(starts[0].cwd), Canon(HostC("bin")));
}

TEST_F(ExecuteTest, AFileWithoutExtensionUsesTheDotKeyOrItsOwnPath) {
  MakeFile("DOCS/README", 10);
  WriteWinIni("[Extensions]\r\n.=notepad.exe ^\r\n");
  auto script = IntoOnlyDirectory();
  script.insert(script.end(), {"command 118", "quit"});
  Run(script);
  std::vector<Start> starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, (std::vector<std::string>{"NOTEPAD.EXE", HostC("DOCS/README")}));

  // Without the key the bare path is started: a plain file is no program, and that is said.
  WriteWinIni("[Extensions]\r\n");
  std::string message;
  AnswerMessageBox(&message);
  Run(script);
  EXPECT_TRUE(WaitStarts(0).empty());
  EXPECT_EQ(message, "ファイルの実行ができませんでした(11)");
}

// Names from the disk never reach a shell: each becomes one argument, as it is.
TEST_F(ExecuteTest, AHostNameWithBlanksQuotesAndDollarsIsOneArgument) {
  const std::string name = "my file; $(touch pwned) \"q\" 'x' `id`.txt";
  fs::create_directories(DriveC() / "DOCS");
  std::ofstream(DriveC() / "DOCS" / name) << "x";
  WriteWinIni("[Extensions]\r\ntxt=notepad.exe ^.txt\r\n");
  std::vector<Start> starts = ExecuteFirstFile();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, (std::vector<std::string>{"NOTEPAD.EXE", HostC("DOCS/" + name)}));
  EXPECT_FALSE(fs::exists(DriveC() / "pwned"));
  EXPECT_FALSE(fs::exists(DriveC() / "DOCS" / "pwned"));
}

TEST_F(ExecuteTest, CtrlLetsTheCommandLineBeEdited) {
  MakeFile("DOCS/README.TXT", 10);
  MakeFile("DOCS/OTHER.TXT", 10);
  WriteWinIni("[Extensions]\r\ntxt=notepad.exe ^.txt\r\n");
  // Cancel starts nothing; the control panel afterwards shows the recorder works.
  std::string shown;
  t::OnModalDialog({kInputDialog, ""}, [&](const t::ModalInfo& d) {
    shown = t::ItemText(d.dialog, kInputEdit);
    t::PressButton(d.dialog, IDCANCEL);
  });
  Run({"key Enter", "command 118", "key Down", "keydown Ctrl", "command 118", "keyup Ctrl",
       "command 126", "quit"});
  std::vector<Start> starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, std::vector<std::string>{"CONTROL.EXE"});
  // The first entry of DOCS is one of the two files; its command line was offered.
  EXPECT_TRUE(shown == "notepad.exe c:\\docs\\readme.txt" ||
              shown == "notepad.exe c:\\docs\\other.txt")
      << shown;

  // OK starts the edited text.
  t::OnModalDialog({kInputDialog, ""}, [](const t::ModalInfo& d) {
    t::SetItemText(d.dialog, kInputEdit, "notepad.exe c:\\docs\\other.txt");
    t::PressButton(d.dialog, IDOK);
  });
  Run({"key Enter", "command 118", "key Down", "keydown Ctrl", "command 118", "keyup Ctrl",
       "quit"});
  starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, (std::vector<std::string>{"NOTEPAD.EXE", HostC("DOCS/OTHER.TXT")}));
}

TEST_F(ExecuteTest, TheRunDialogStartsAPathFromItsDirectory) {
  AddDrive("A", "a", "");
  fs::create_directories(root_ / "a" / "TOOLS");
  std::ofstream(root_ / "a" / "TOOLS" / "X.EXE") << "x";
  MapProgram("X.EXE", "x");
  t::OnModalDialog({kRunDialog, ""}, [](const t::ModalInfo& d) {
    t::SetItemText(d.dialog, kRunEdit, "A:\\TOOLS\\X.EXE");
    t::PressButton(d.dialog, IDOK);
  });
  Run({"command 164", "quit"});
  std::vector<Start> starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, std::vector<std::string>{"x"});
  EXPECT_EQ(Canon(starts[0].cwd), Canon((root_ / "a" / "TOOLS").string()));
}

TEST_F(ExecuteTest, TheRunDialogEmptyOrCancelled) {
  MakeFile("DOCS/README.TXT", 10);
  WriteWinIni("[Extensions]\r\ntxt=notepad.exe ^.txt\r\n");
  auto empty = [](const t::ModalInfo& d) { t::PressButton(d.dialog, IDOK); };
  // Tree screen: an empty text and Cancel start nothing.
  t::OnModalDialog({kRunDialog, ""}, empty);
  t::OnModalDialog({kRunDialog, ""}, [](const t::ModalInfo& d) {
    t::SetItemText(d.dialog, kRunEdit, "C:\\DOCS\\README.TXT");
    t::PressButton(d.dialog, IDCANCEL);
  });
  Run({"command 164", "command 164", "command 126", "quit"});
  std::vector<Start> starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, std::vector<std::string>{"CONTROL.EXE"});
  // File screen: an empty text executes the cursor entry.
  t::OnModalDialog({kRunDialog, ""}, empty);
  auto script = IntoOnlyDirectory();
  script.insert(script.end(), {"command 164", "quit"});
  Run(script);
  starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, (std::vector<std::string>{"NOTEPAD.EXE", HostC("DOCS/README.TXT")}));
}

TEST_F(ExecuteTest, FloppySetupTakesTheFirstRemovableDrive) {
  MapProgram("SETUP.EXE", "setup");
  // No removable drive: nothing.
  Run({"command 165", "command 126", "quit"});
  std::vector<Start> starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, std::vector<std::string>{"CONTROL.EXE"});
  // A: and B: removable (no medium in either here): A:\SETUP.EXE, as the command line that
  // Ctrl offers for editing shows.
  AddDrive("B", "b", ",removable");
  AddDrive("A", "a", ",removable");
  std::string shown;
  t::OnModalDialog({kInputDialog, ""}, [&](const t::ModalInfo& d) {
    shown = t::ItemText(d.dialog, kInputEdit);
    t::PressButton(d.dialog, IDOK);
  });
  Run({"keydown Ctrl", "command 165", "keyup Ctrl", "quit"});
  EXPECT_EQ(shown, "a:\\setup.exe");
  starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, std::vector<std::string>{"setup"});
}

TEST_F(ExecuteTest, EnterOnADirectoryEntersIt) {
  MakeFile("DOCS/README.TXT", 10);
  WriteWinIni("[Extensions]\r\ntxt=notepad.exe ^.txt\r\n");
  filestest::Snapshot s;
  Run({"key Enter", "key Enter", Probe(&s), "quit"});
  EXPECT_EQ(s.path, "C:\\DOCS");
  EXPECT_TRUE(WaitStarts(0).empty());
}

// A double click on a file line of the file screen executes it.
TEST_F(ExecuteTest, ADoubleClickOnTheFileScreenExecutesTheFile) {
  MakeFile("README.TXT", 10);
  WriteWinIni("[Extensions]\r\ntxt=notepad.exe ^.txt\r\n");
  Run({"key Enter", DumpLine(1), "quit"});
  std::string rect = apptest::RectOf(DumpText(1), "NUV for Windows FILE");
  int l = 0, top = 0, r = 0, b = 0;
  ASSERT_EQ(std::sscanf(rect.c_str(), "%d,%d,%d,%d", &l, &top, &r, &b), 4) << rect;
  Run({"key Enter", "dblclick " + std::to_string(l + 20) + " " + std::to_string(top + 6), "quit"});
  std::vector<Start> starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, (std::vector<std::string>{"NOTEPAD.EXE", HostC("README.TXT")}));
}

// A control panel that is not there says so instead of doing nothing.
TEST_F(ExecuteTest, AMissingControlPanelIsReported) {
  WritePrivateProfileString("Programs", "CONTROL.EXE", nullptr, "SYSTEM.INI");
  std::string message;
  AnswerMessageBox(&message);
  Run({"command 126", "quit"});
  EXPECT_EQ(message, "ファイルの実行ができませんでした(2)");
  EXPECT_TRUE(WaitStarts(0).empty());
}
