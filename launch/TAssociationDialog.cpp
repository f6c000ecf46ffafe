#include "launch/TAssociationDialog.h"

#include <cstring>
#include <vector>

#include "common/CommandIds.h"
#include "common/ErrorBox.h"
#include "common/SoundEvents.h"
#include "common/StringIds.h"
#include "launch/TAssociationEditDialog.h"
#include "platform/win/base/Cp932.h"

namespace {

constexpr int kList = 103;
constexpr int kByProgram = 104;
constexpr int kByExtension = 105;
constexpr int kAdd = 106;
constexpr int kEdit = 107;
constexpr int kDelete = 108;

}  // namespace

NUVW_RESPONSE_TABLE(TAssociationDialog, TDialog)
ON_CHILD_NOTIFY(kByProgram, BN_CLICKED, Regroup);
ON_CHILD_NOTIFY(kByExtension, BN_CLICKED, Regroup);
ON_CHILD_NOTIFY(kList, LBN_DBLCLK, ListNotify);
ON_CHILD_NOTIFY(kAdd, BN_CLICKED, Add);
ON_CHILD_NOTIFY(kEdit, BN_CLICKED, Edit);
ON_COMMAND(kEdit, Edit);
ON_CHILD_NOTIFY(kDelete, BN_CLICKED, Delete);
NUVW_END_RESPONSE_TABLE;

TAssociationDialog::TAssociationDialog(TWindow* parent) : TDialog(parent, IDD_ASSOCIATIONS) {}

void TAssociationDialog::SetupWindow() {
  TDialog::SetupWindow();
  // 1. Room for the table, or the dialog closes.
  if (!m_table.Allocate()) {
    ShowError(HWindow, kStrNoMemory);
    PostMessage(HWindow, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  // 2., 3. Read the associations.
  int leftOut = m_table.Load();
  m_ready = true;
  // 4. List them by program.
  CheckRadioButton(HWindow, kByProgram, kByExtension, kByProgram);
  int stop = 60;
  SendDlgItemMessage(HWindow, kList, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
  Fill();
  // Entries the table cannot hold stay in WIN.INI as they are; the user is told.
  if (leftOut > 0) ShowErrorText(HWindow, win::ToCp932("全ての関連付けを表示できませんでした"));
}

bool TAssociationDialog::ByProgram() {
  return IsDlgButtonChecked(HWindow, kByProgram) == BST_CHECKED;
}

void TAssociationDialog::AddLine(const AssociationRecord& r) {
  std::string line = AssociationTable::ListLine(r, ByProgram());
  SendDlgItemMessage(HWindow, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

void TAssociationDialog::Fill() {
  HWND list = GetDlgItem(HWindow, kList);
  ShowWindow(list, SW_HIDE);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  const int used = m_table.Used();
  for (int i = 0; i < used; ++i)
    if (m_table[i].state != -1) AddLine(m_table[i]);
  ShowWindow(list, SW_SHOW);
}

void TAssociationDialog::Regroup(TMessage&) {
  if (m_ready) Fill();
}

void TAssociationDialog::ListNotify(TMessage&) {
  PostMessage(HWindow, WM_COMMAND, kEdit, 0);
}

bool TAssociationDialog::Selected(std::string* line, int* index) {
  LRESULT sel = SendDlgItemMessage(HWindow, kList, LB_GETCURSEL, 0, 0);
  if (sel < 0) return false;
  LRESULT length = SendDlgItemMessage(HWindow, kList, LB_GETTEXTLEN, sel, 0);
  if (length < 0) return false;
  std::vector<char> text(static_cast<size_t>(length) + 1);
  SendDlgItemMessage(HWindow, kList, LB_GETTEXT, sel, reinterpret_cast<LPARAM>(text.data()));
  *line = text.data();
  *index = static_cast<int>(sel);
  return true;
}

int TAssociationDialog::SelectedSlot(int* index) {
  std::string line;
  if (!Selected(&line, index)) return -1;
  return m_table.FindLine(line, ByProgram());
}

bool TAssociationDialog::EditRecord(UINT caption, AssociationRecord& r) {
  char program[81], ext[4], pattern[81];
  lstrcpy(program, r.program);
  lstrcpy(ext, r.ext);
  lstrcpy(pattern, r.pattern);
  if (TAssociationEditDialog(this, caption, program, ext, pattern).Execute() != IDOK) return false;
  if (!HasNonBlank(ext) || !HasNonBlank(program)) return false;
  r.state = 1;
  lstrcpy(r.program, program);
  lstrcpy(r.pattern, pattern);
  lstrcpy(r.ext, ext);
  return true;
}

void TAssociationDialog::Add(TMessage&) {
  if (!m_ready) return;
  // 1. A full table takes no more.
  if (m_table.Full()) {
    ShowError(HWindow, kStrAssociationsFull);
    return;
  }
  // 2. A free slot, cleared.
  AssociationRecord& r = m_table[m_table.Used()];
  std::memset(&r, 0, sizeof r);
  // 3., 4., 5. Edit it and list it: the slot stays free unless both texts hold something.
  if (EditRecord(kStrAddAssociationCaption, r)) AddLine(r);
}

void TAssociationDialog::Edit(TMessage&) {
  if (!m_ready) return;
  // 1., 2. The selected line's slot.
  int sel = 0;
  int slot = SelectedSlot(&sel);
  if (slot < 0) return;
  // 3., 4., 5. Edit it and list it again.
  AssociationRecord& r = m_table[slot];
  if (!EditRecord(kStrEditAssociationCaption, r)) return;
  SendDlgItemMessage(HWindow, kList, LB_DELETESTRING, sel, 0);
  AddLine(r);
}

void TAssociationDialog::Delete(TMessage&) {
  if (!m_ready) return;
  int sel = 0;
  int slot = SelectedSlot(&sel);
  if (slot < 0) return;
  m_table[slot].state = -1;
  SendDlgItemMessage(HWindow, kList, LB_DELETESTRING, sel, 0);
}

void TAssociationDialog::Ok(TMessage& msg) {
  if (m_ready) m_table.Save();
  TDialog::Ok(msg);
}

void EditAssociations(TWindow* parent) {
  TAssociationDialog(parent).Execute();
}
