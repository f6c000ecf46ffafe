#include <gtest/gtest.h>

#include "app/TMainFrame.h"
#include "files/TFileWindow.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/files/FileScreenFixture.h"

using filestest::FileScreenTest;
using filestest::Snapshot;
namespace t = win::test;

namespace {

constexpr WORD kSortDialog = 28;
constexpr WORD kKeyDialog = 118;

// The dialog posts itself its first selection change; let it arrive as the dialog's loop would.
void Settle() {
  MSG m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}

int Shown(WORD templateId) {
  int n = 0;
  for (const t::ModalInfo& m : t::ModalHistory()) n += m.templateId == templateId;
  return n;
}

void CancelSortDialogs() {
  for (int i = 0; i < 4; ++i)
    t::OnModalDialog({kSortDialog, ""},
                     [](const t::ModalInfo& d) { t::PressButton(d.dialog, IDCANCEL); });
}

}  // namespace

TEST_F(FileScreenTest, AssignedKeysPostTheirCommandOnlyWithTheirModifiers) {
  MakeFile("A.TXT", 1);
  CancelSortDialogs();
  t::ClearModalHistory();
  // S is the file screen's sort; Shift+S and Ctrl+S are not bound; the tree has no S.
  Run({"key S", "key Enter", "key Shift+S", "key Ctrl+S", "key S", "quit"});
  EXPECT_EQ(Shown(kSortDialog), 1);
}

TEST_F(FileScreenTest, ShiftAndALetterOnTheTreeJumpsAndWraps) {
  MakeDir("BA");
  MakeDir("BB");
  MakeDir("CX");
  Snapshot first, second, wrapped, other;
  Run({"key Shift+B", Probe(&first), "key Shift+B", Probe(&second), "key Shift+B", Probe(&wrapped),
       "key Shift+C", Probe(&other), "quit"});
  EXPECT_EQ(first.treePath, "C:\\BA");
  EXPECT_EQ(second.treePath, "C:\\BB");
  EXPECT_EQ(wrapped.treePath, "C:\\BA");
  EXPECT_EQ(other.treePath, "C:\\CX");
}

TEST_F(FileScreenTest, AShiftBindingJumpsFirstAndThenRunsItsCommand) {
  Setting("Command8", "324", "NUVW File");  // sort on Shift+D
  MakeFile("A.TXT", 1);
  MakeFile("D.TXT", 1);
  int cursorInDialog = -1;
  t::OnModalDialog({kSortDialog, ""}, [&](const t::ModalInfo& d) {
    auto* frame = dynamic_cast<TMainFrame*>(TWindow::FromHandle(GetWindow(d.dialog, GW_OWNER)));
    if (frame) cursorInDialog = frame->FileWindow()->Cursor();
    t::PressButton(d.dialog, IDCANCEL);
  });
  Run({"key Enter", "key Shift+D", "quit"});
  EXPECT_EQ(cursorInDialog, 1);
}

TEST_F(FileScreenTest, TheKeyDialogAssignsF2AndTheNewBindingWorksAtOnce) {
  Setting("Command1", "323", "NUVW File");  // Shift+C
  MakeFile("A.TXT", 1);
  t::OnModalDialog({kKeyDialog, ""}, [](const t::ModalInfo& d) {
    Settle();
    std::vector<std::string> names = t::ListItems(d.dialog, 115);
    ASSERT_EQ(names.size(), 34u);
    EXPECT_EQ(win::ToUtf8(names[0]), "A)Ａ キー");
    EXPECT_EQ(win::ToUtf8(names[33]), "9)Ｆ９ キー");
    ASSERT_EQ(t::ListItems(d.dialog, 114).size(), 13u);
    EXPECT_EQ(win::ToUtf8(t::ListItems(d.dialog, 114)[12]), "C)ビュアーの起動");
    // The first command is selected with its key and modifiers shown.
    EXPECT_EQ(t::ListSelection(d.dialog, 114), 0);
    EXPECT_EQ(t::ListSelection(d.dialog, 115), 2);
    EXPECT_TRUE(t::IsItemChecked(d.dialog, 116));
    EXPECT_FALSE(t::IsItemChecked(d.dialog, 117));
    t::SelectListItem(d.dialog, 114, 7);  // sort
    EXPECT_FALSE(t::IsItemChecked(d.dialog, 116));
    t::SelectListItem(d.dialog, 115, 26);  // F2
    t::SetItemChecked(d.dialog, 117, true);
    t::SetItemChecked(d.dialog, 117, false);
    t::PressButton(d.dialog, IDOK);
  });
  CancelSortDialogs();
  t::ClearModalHistory();
  Run({"key Enter", "command 124", "key F2", "key S", "quit"});
  EXPECT_EQ(Stored("Command8", "NUVW File"), "113");
  EXPECT_EQ(Stored("Command1", "NUVW File"), "323");
  EXPECT_EQ(Stored("Command1", "NUVW Tree"), "\x01");  // the other table is not written
  EXPECT_EQ(Shown(kSortDialog), 1);                    // F2 sorts, S no longer does
}

TEST_F(FileScreenTest, DuplicateKeysAreRefusedAndCancelRestoresEveryBinding) {
  MakeFile("A.TXT", 1);
  std::string duplicateText;
  t::OnModalDialog({kKeyDialog, ""}, [&](const t::ModalInfo& d) {
    Settle();
    t::SelectListItem(d.dialog, 114, 0);
    t::SelectListItem(d.dialog, 115, 18);  // copy on S, as sort is
    t::OnModalDialog({0, "", true}, [&](const t::ModalInfo& box) {
      duplicateText = win::ToUtf8(box.text);
      t::PressButton(box.dialog, IDOK);
    });
    t::PressButton(d.dialog, IDOK);  // refused: the dialog stays
    t::SelectListItem(d.dialog, 114, 1);
    t::SelectListItem(d.dialog, 115, 5);  // delete on F
    t::PressButton(d.dialog, IDCANCEL);
  });
  int keyOfCopy = -1;
  t::OnModalDialog({kKeyDialog, ""}, [&](const t::ModalInfo& d) {
    Settle();
    keyOfCopy = t::ListSelection(d.dialog, 115);
    t::PressButton(d.dialog, IDCANCEL);
  });
  CancelSortDialogs();
  t::ClearModalHistory();
  Run({"key Enter", "command 124", "command 124", "key S", "quit"});
  EXPECT_EQ(duplicateText, "キー割当が重複しています");
  EXPECT_EQ(keyOfCopy, 2);  // C again
  EXPECT_EQ(Stored("Command1", "NUVW File"), "\x01");
  EXPECT_EQ(Shown(kSortDialog), 1);  // S still sorts
}
