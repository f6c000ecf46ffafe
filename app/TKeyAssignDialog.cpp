#include "app/TKeyAssignDialog.h"

#include "common/CommandIds.h"
#include "common/ErrorBox.h"
#include "common/SoundEvents.h"
#include "platform/win/base/Cp932.h"

namespace {

constexpr int kCommandList = 114;
constexpr int kKeyList = 115;
constexpr int kShiftBox = 116;
constexpr int kCtrlBox = 117;

}  // namespace

NUVW_RESPONSE_TABLE(TKeyAssignDialog, TDialog)
ON_CHILD_NOTIFY(kCommandList, CBN_SELCHANGE, CommandChanged);
ON_CHILD_NOTIFY(kKeyList, CBN_SELCHANGE, KeyChanged);
ON_CHILD_NOTIFY(kShiftBox, BN_CLICKED, ShiftClicked);
ON_CHILD_NOTIFY(kCtrlBox, BN_CLICKED, CtrlClicked);
NUVW_END_RESPONSE_TABLE;

TKeyAssignDialog::TKeyAssignDialog(TWindow* parent, int screen)
    : TDialog(parent, IDD_KEYASSIGN), m_screen(screen ? 1 : 0) {}

void TKeyAssignDialog::SetupWindow() {
  TDialog::SetupWindow();
  // Fill both lists, keep the bindings for a cancel, show the first command's key.
  for (int p = 0; p < keys::kKeyNames; ++p)
    SendDlgItemMessage(HWindow, kKeyList, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(keys::KeyName(p).c_str()));
  for (int i = 0; i < keys::TableSize(m_screen); ++i)
    SendDlgItemMessage(HWindow, kCommandList, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(keys::CommandName(m_screen, i).c_str()));
  m_saved = keys::ProgramBindings();
  SendDlgItemMessage(HWindow, kCommandList, CB_SETCURSEL, 0, 0);
  PostMessage(HWindow, WM_COMMAND, MAKEWPARAM(kCommandList, CBN_SELCHANGE),
              reinterpret_cast<LPARAM>(GetDlgItem(HWindow, kCommandList)));
}

int TKeyAssignDialog::SelectedCommand() {
  LRESULT sel = SendDlgItemMessage(HWindow, kCommandList, CB_GETCURSEL, 0, 0);
  return sel >= 0 && sel < keys::TableSize(m_screen) ? static_cast<int>(sel) : -1;
}

void TKeyAssignDialog::CommandChanged(TMessage&) {
  // Show the chosen command's key and its Shift and Ctrl.
  CheckDlgButton(HWindow, kShiftBox, BST_UNCHECKED);
  CheckDlgButton(HWindow, kCtrlBox, BST_UNCHECKED);
  int i = SelectedCommand();
  if (i < 0) return;
  KeyBinding b = keys::Table(m_screen)[i];
  if (b & kBindingShift) CheckDlgButton(HWindow, kShiftBox, BST_CHECKED);
  if (b & kBindingCtrl) CheckDlgButton(HWindow, kCtrlBox, BST_CHECKED);
  int code = b & ~(kBindingShift | kBindingCtrl);
  int position = keys::KeyPosition(code);
  // A code outside both ranges (edited by hand in the settings) selects nothing.
  if (position < 0 || position >= keys::kKeyNames) position = -1;
  SendDlgItemMessage(HWindow, kKeyList, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

void TKeyAssignDialog::KeyChanged(TMessage&) {
  // Give the chosen command the chosen key, with the boxes' Shift and Ctrl.
  int i = SelectedCommand();
  LRESULT position = SendDlgItemMessage(HWindow, kKeyList, CB_GETCURSEL, 0, 0);
  if (i < 0 || position < 0 || position >= keys::kKeyNames) return;
  KeyBinding b = static_cast<KeyBinding>(keys::KeyCodeAt(static_cast<int>(position)));
  if (IsDlgButtonChecked(HWindow, kShiftBox) == BST_CHECKED) b |= kBindingShift;
  if (IsDlgButtonChecked(HWindow, kCtrlBox) == BST_CHECKED) b |= kBindingCtrl;
  keys::Table(m_screen)[i] = b;
}

void TKeyAssignDialog::ToggleBit(int box, KeyBinding bit) {
  // The box sets or clears its bit of the chosen command's binding.
  int i = SelectedCommand();
  if (i < 0) return;
  KeyBinding& b = keys::Table(m_screen)[i];
  if (IsDlgButtonChecked(HWindow, box) == BST_CHECKED)
    b |= bit;
  else
    b &= static_cast<KeyBinding>(~bit);
}

void TKeyAssignDialog::ShiftClicked(TMessage&) {
  ToggleBit(kShiftBox, kBindingShift);
}

void TKeyAssignDialog::CtrlClicked(TMessage&) {
  ToggleBit(kCtrlBox, kBindingCtrl);
}

void TKeyAssignDialog::Ok(TMessage& msg) {
  // Refuse a key given to two commands; else store the table.
  if (keys::HasDuplicate(m_screen)) {
    PlaySoundEvent(sound::kError);
    std::string text = win::ToCp932("キー割当が重複しています");
    std::string caption = win::ToCp932("エラー");
    MessageBox(HWindow, text.c_str(), caption.c_str(), MB_OK);
    return;
  }
  keys::SaveKeyBindings(m_screen);
  TDialog::Ok(msg);
}

void TKeyAssignDialog::Cancel(TMessage& msg) {
  // Put back the bindings the dialog started with.
  keys::ProgramBindings() = m_saved;
  TDialog::Cancel(msg);
}
