/*
 * Drives the association dialog and its add/edit dialog from the file screen, then compares the
 * WIN.INI they leave behind. A test writes the file, registers handlers and starts a run. Handlers
 * act inside the open dialog, and pressing add or edit there opens the second dialog, so its
 * answer has to be registered beforehand. Changes reach the file only with OK. Texts cross between
 * the controls' Shift-JIS and the UTF-8 used in the expectations.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/launch/LaunchFixture.h"

namespace t = win::test;
using launchtest::LaunchTest;

namespace {

constexpr WORD kAssociations = 102;
constexpr WORD kEditDialog = 111;
constexpr int kList = 103;
constexpr int kByProgram = 104;
constexpr int kByExtension = 105;
constexpr int kAdd = 106;
constexpr int kEdit = 107;
constexpr int kDelete = 108;
// 104 and 105 are also the grouping buttons of the association dialog, so a control number has
// meaning only together with its dialog.
constexpr int kProgramEdit = 104;
constexpr int kExtEdit = 105;
constexpr int kPatternEdit = 110;

std::vector<std::string> Lines(HWND dialog) {
  std::vector<std::string> out;
  for (const std::string& s : t::ListItems(dialog, kList)) out.push_back(win::ToUtf8(s));
  return out;
}

// Gives the first matching line, or -1 when there is none. The text must follow the current
// grouping: "notepad.exe\ttxt" by program, "txt\tnotepad.exe" by extension.
int IndexOf(HWND dialog, const std::string& utf8) {
  std::vector<std::string> lines = Lines(dialog);
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == utf8) return static_cast<int>(i);
  return -1;
}

// Queues the answer of the next add/edit dialog: the three texts, then OK or Cancel.
void AnswerEdit(const char* program, const char* ext, const char* pattern, int button = IDOK,
                std::string* caption = nullptr) {
  // The copy capture copies the pointers, not the characters, so the texts must live until the
  // dialog has opened; string literals do. A null text leaves that field as the dialog filled it.
  t::OnModalDialog({kEditDialog, ""}, [=](const t::ModalInfo& d) {
    if (caption) *caption = win::ToUtf8(d.caption);
    if (program) t::SetItemText(d.dialog, kProgramEdit, program);
    if (ext) t::SetItemText(d.dialog, kExtEdit, ext);
    if (pattern) t::SetItemText(d.dialog, kPatternEdit, pattern);
    t::PressButton(d.dialog, button);
  });
}

// Covers the awkward entries: comments and foreign sections to preserve, a value with no pattern,
// and an upper-case key whose program has a full path.
const char kWinIni[] =
    "; the user's own notes\r\n"
    "[windows]\r\n"
    "load=\r\n"
    "\r\n"
    "[Extensions]\r\n"
    "txt=notepad.exe ^.txt\r\n"
    "bat=command.com\r\n"
    "BMP=C:\\WINDOWS\\PBRUSH.EXE ^.bmp\r\n"
    "\r\n"
    "[fonts]\r\n"
    "; keep me\r\n"
    "a=b\r\n";

}  // namespace

class AssociationTest : public LaunchTest {
 protected:
  // Opens the dialog on the file screen and acts in it.
  void InDialog(std::function<void(HWND)> act) {
    // The handler runs inside Run, so whatever `act` captures by reference is still alive. The
    // script has no line that closes the dialog: `act` has to press OK or Cancel itself.
    t::OnModalDialog({kAssociations, ""}, [act](const t::ModalInfo& d) { act(d.dialog); });
    Run({"key Enter", "command 123", "quit"});
  }
};

TEST_F(AssociationTest, ListsByProgramOrExtensionAndCancelTouchesNothing) {
  WriteWinIni(kWinIni);
  const std::string before = ReadWinIni();
  std::vector<std::string> byProgram, byExtension, afterChanges;
  bool programChecked = false;
  InDialog([&](HWND d) {
    programChecked = t::IsItemChecked(d, kByProgram);
    byProgram = Lines(d);
    t::SetItemChecked(d, kByExtension, true);
    byExtension = Lines(d);
    AnswerEdit("write.exe", "wri", "^.wri");
    t::PressButton(d, kAdd);
    t::SelectListItem(d, kList, IndexOf(d, "txt\tnotepad.exe"));
    t::PressButton(d, kDelete);
    afterChanges = Lines(d);
    t::PressButton(d, IDCANCEL);
  });
  EXPECT_TRUE(programChecked);
  // PBRUSH.EXE is listed without its directory, and both it and its key appear in lower case.
  EXPECT_EQ(byProgram,
            (std::vector<std::string>{"command.com\tbat", "notepad.exe\ttxt", "pbrush.exe\tbmp"}));
  EXPECT_EQ(byExtension,
            (std::vector<std::string>{"bat\tcommand.com", "bmp\tpbrush.exe", "txt\tnotepad.exe"}));
  EXPECT_EQ(afterChanges,
            (std::vector<std::string>{"bat\tcommand.com", "bmp\tpbrush.exe", "wri\twrite.exe"}));
  // One record was added and one deleted in the dialog, yet after Cancel the file must be the same
  // byte for byte.
  EXPECT_EQ(ReadWinIni(), before);
}

TEST_F(AssociationTest, OkWritesAddsEditsAndDeletesInSlotOrder) {
  WriteWinIni(kWinIni);
  std::string addCaption, editCaption;
  InDialog([&](HWND d) {
    AnswerEdit("write.exe", "wri", "^.wri", IDOK, &addCaption);
    t::PressButton(d, kAdd);
    // A value without a blank comes back with one after an edit.
    AnswerEdit(nullptr, nullptr, nullptr, IDOK, &editCaption);
    // The grouping by program is still active, so the line starts with the program.
    t::SelectListItem(d, kList, IndexOf(d, "command.com\tbat"));
    t::PressButton(d, kEdit);
    t::SelectListItem(d, kList, IndexOf(d, "pbrush.exe\tbmp"));
    t::PressButton(d, kDelete);
    // A second record of an extension: the later one stands.
    AnswerEdit("edit.exe", "txt", "^.txt");
    t::PressButton(d, kAdd);
    // Blank extension or program: nothing is added.
    AnswerEdit("x.exe", "  ", "^");
    t::PressButton(d, kAdd);
    AnswerEdit(" \t", "abc", "^");
    t::PressButton(d, kAdd);
    t::PressButton(d, IDOK);
  });
  EXPECT_EQ(addCaption, "関連付けの追加");
  EXPECT_EQ(editCaption, "関連付けの編集");
  std::string ini = ReadWinIni();
  EXPECT_NE(ini.find("bat=command.com \r\n"), std::string::npos) << ini;
  // The old txt record still exists beside the new one; with both written in slot order to the
  // same key, the later value replaces the earlier.
  EXPECT_NE(ini.find("txt=edit.exe ^.txt\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("wri=write.exe ^.wri\r\n"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("bmp="), std::string::npos) << ini;
  EXPECT_EQ(ini.find("BMP="), std::string::npos) << ini;
  EXPECT_EQ(ini.find("abc="), std::string::npos) << ini;
  EXPECT_EQ(ini.find("x.exe"), std::string::npos) << ini;
  // The rest of the file is the user's.
  EXPECT_EQ(ini.rfind("; the user's own notes\r\n[windows]\r\nload=\r\n", 0), 0u) << ini;
  EXPECT_NE(ini.find("[fonts]\r\n; keep me\r\na=b\r\n"), std::string::npos) << ini;
}

TEST_F(AssociationTest, DeleteThenAddAgainAndAChangedExtension) {
  WriteWinIni("[Extensions]\r\ntxt=notepad.exe ^.txt\r\nbat=command.com\r\n");
  InDialog([&](HWND d) {
    t::SelectListItem(d, kList, IndexOf(d, "notepad.exe\ttxt"));
    t::PressButton(d, kDelete);
    AnswerEdit("new.exe", "txt", "^.txt");
    t::PressButton(d, kAdd);
    // bat becomes cmd: the former key goes with it.
    AnswerEdit(nullptr, "cmd", nullptr);
    t::SelectListItem(d, kList, IndexOf(d, "command.com\tbat"));
    t::PressButton(d, kEdit);
    // Edit and Cancel changes nothing.
    AnswerEdit("zzz.exe", nullptr, nullptr, IDCANCEL);
    t::SelectListItem(d, kList, IndexOf(d, "new.exe\ttxt"));
    t::PressButton(d, kEdit);
    t::PressButton(d, IDOK);
  });
  // Comparing the whole file also fixes the order: cmd, from the edited record, comes before txt,
  // which was added after the deletion. The blank after command.com stands before an empty
  // pattern.
  EXPECT_EQ(ReadWinIni(), "[Extensions]\r\ncmd=command.com \r\ntxt=new.exe ^.txt\r\n");
}

TEST_F(AssociationTest, ATableOverItsLimitsShowsTheFirstKeysAndSaysSo) {
  struct Case {
    int keys;
    int keyLength;
    // A three-letter name takes 4 bytes with its zero, so 299 names use 1,196; one more would need
    // all 1,200, and the expected count stops short of that.
    size_t shown;
  } cases[] = {
      {310, 2, 300},  // 300 slots
      {305, 3, 299},  // 1,200 bytes of names: 299 names of three letters and their zeros
  };
  for (const Case& c : cases) {
    std::string ini = "[Extensions]\r\n";
    for (int i = 0; i < c.keys; ++i) {
      // The two letters count in base 26, so every key is different: 0 gives "aa", 27 gives "bb"
      // and 309 gives "lx". The longer form puts an x in front.
      std::string key = c.keyLength == 2
                            ? std::string{char('a' + i / 26 % 26), char('a' + i % 26)}
                            : "x" + std::string{char('a' + i / 26), char('a' + i % 26)};
      ini += key + "=p" + std::to_string(i) + ".exe ^." + key + "\r\n";
    }
    WriteWinIni(ini);
    const std::string before = ReadWinIni();
    size_t shown = 0;
    std::string message, full;
    // Registered before the dialog is opened, because the message about left-out keys comes up on
    // its own. The box about a full table appears only after add is pressed and gets the handler
    // registered inside the dialog.
    t::OnModalDialog({0, "", true}, [&](const t::ModalInfo& m) {
      message = win::ToUtf8(m.text);
      t::PressButton(m.dialog, IDOK);
    });
    InDialog([&](HWND d) {
      shown = t::ListItems(d, kList).size();
      if (c.keys == 310) {  // every slot is used: no more can be added
        t::OnModalDialog({0, "", true}, [&](const t::ModalInfo& m) {
          full = win::ToUtf8(m.text);
          t::PressButton(m.dialog, IDOK);
        });
        t::PressButton(d, kAdd);
      }
      t::PressButton(d, IDOK);
    });
    EXPECT_EQ(shown, c.shown) << c.keys;
    EXPECT_EQ(message, "全ての関連付けを表示できませんでした") << c.keys;
    if (c.keys == 310) {
      EXPECT_EQ(full, "これ以上、関連付けは追加できません");
    }
    // The dialog was closed with OK, not Cancel, so this also shows that keys missing from the
    // list are not taken for deleted ones.
    EXPECT_EQ(ReadWinIni(), before) << "keys left out are untouched";
  }
}

// Pictures to look at: the dialog in its grouping by program, and the add dialog filled in.
TEST_F(AssociationTest, Screenshots) {
  WriteWinIni(kWinIni);
  Run({"key Enter", "command 123", ShotLine("launch-associations.png"), "key Escape", "quit"});
  t::OnModalDialog({kAssociations, ""}, [&](const t::ModalInfo& d) {
    // No button is pressed here, so the add dialog stays open with its fields filled in and the
    // script goes on to the screenshot. Escape then closes it, the press of add returns, and the
    // outer dialog is cancelled.
    t::OnModalDialog({kEditDialog, ""}, [&](const t::ModalInfo& e) {
      t::SetItemText(e.dialog, kProgramEdit, "write.exe");
      t::SetItemText(e.dialog, kExtEdit, "wri");
      t::SetItemText(e.dialog, kPatternEdit, "^.wri");
    });
    t::PressButton(d.dialog, kAdd);
    t::PressButton(d.dialog, IDCANCEL);
  });
  Run({"key Enter", "command 123", ShotLine("launch-association-edit.png"), "key Escape", "quit"});
  const std::filesystem::path dir(::testing::TempDir());
  EXPECT_TRUE(std::filesystem::exists(dir / "launch-associations.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "launch-association-edit.png"));
}

// Identical lines: edit and delete take the first record in slot order.
TEST_F(AssociationTest, IdenticalLinesActOnTheFirstRecord) {
  WriteWinIni("[Extensions]\r\ntxt=notepad.exe ^.txt\r\n");
  size_t lines = 0;
  InDialog([&](HWND d) {
    // A line shows only program and extension, so a record that differs just in its pattern looks
    // identical to the first.
    AnswerEdit("notepad.exe", "txt", "^.new");
    t::PressButton(d, kAdd);
    lines = t::ListItems(d, kList).size();
    t::SelectListItem(d, kList, 0);
    t::PressButton(d, kDelete);
    t::PressButton(d, IDOK);
  });
  EXPECT_EQ(lines, 2u);
  // The record read from WIN.INI was deleted; the added one is written after its removal.
  EXPECT_EQ(ReadWinIni(), "[Extensions]\r\ntxt=notepad.exe ^.new\r\n");
}

// A double click on a line edits it, as the edit button does.
TEST_F(AssociationTest, ADoubleClickOnALineEditsIt) {
  WriteWinIni("[Extensions]\r\ntxt=notepad.exe ^.txt\r\n");
  // A first run finds the list box on the screen; Escape leaves the file unchanged for the second.
  Run({"key Enter", "command 123", DumpLine(1), "key Escape", "quit"});
  std::string rect = apptest::RectOf(DumpText(1), "LISTBOX");
  int l = 0, top = 0, r = 0, b = 0;
  ASSERT_EQ(std::sscanf(rect.c_str(), "%d,%d,%d,%d", &l, &top, &r, &b), 4) << rect;
  std::string program;
  t::OnModalDialog({kEditDialog, ""}, [&](const t::ModalInfo& e) {
    program = t::ItemText(e.dialog, kProgramEdit);
    t::SetItemText(e.dialog, kPatternEdit, "/e ^.txt");
    t::PressButton(e.dialog, IDOK);
  });
  // The offsets 10 and 6 fall inside the list's first line. The edit dialog is answered by its
  // handler, and Enter then confirms the association dialog, which writes the file.
  Run({"key Enter", "command 123",
       "dblclick " + std::to_string(l + 10) + " " + std::to_string(top + 6), "key Enter", "quit"});
  EXPECT_EQ(program, "notepad.exe");
  // The pattern field is free text: "/e ^.txt" is joined to the program with one blank.
  EXPECT_EQ(ReadWinIni(), "[Extensions]\r\ntxt=notepad.exe /e ^.txt\r\n");
}
