// Test hooks: a test acts inside a modal dialog or message box when it comes up, without
// timing tricks. A handler is registered for a dialog named by template id or caption; when
// such a dialog has been shown and is about to wait for input, the handler runs once. It can
// read and set the controls and press a button; pressing OK or Cancel ends the dialog as the
// keyboard would.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/base/WinTypes.h"

namespace win::test {

struct DialogMatch {
  WORD templateId = 0;      // 0: any template
  std::string caption;      // Shift-JIS; empty: any caption
  bool messageBox = false;  // only message boxes
};

struct ModalInfo {
  HWND dialog = nullptr;
  WORD templateId = 0;  // 0 for a message box
  std::string caption;  // Shift-JIS
  bool messageBox = false;
  std::string text;  // a message box's text (Shift-JIS)
  UINT type = 0;     // a message box's MB_ flags
};

using DialogAction = std::function<void(const ModalInfo&)>;

// Queues a one-shot handler; handlers are tried in the order they were queued and the first
// that matches runs (and is removed).
void OnModalDialog(const DialogMatch& match, DialogAction action);
// Forgets every queued handler.
void ClearModalDialogHandlers();
// Modal dialogs and message boxes that came up, newest last (for checks after the fact).
const std::vector<ModalInfo>& ModalHistory();
void ClearModalHistory();

// Acting on a dialog's controls, as a person would.
std::string ItemText(HWND dialog, int id);                     // Shift-JIS
void SetItemText(HWND dialog, int id, std::string_view sjis);  // EN_CHANGE as typing gives
bool IsItemChecked(HWND dialog, int id);
void SetItemChecked(HWND dialog, int id, bool checked);  // a click when the state differs
bool IsItemEnabled(HWND dialog, int id);
bool IsItemVisible(HWND dialog, int id);
// List and combo boxes: the items' texts, the selection, selecting with the notification.
std::vector<std::string> ListItems(HWND dialog, int id);
int ListSelection(HWND dialog, int id);
bool SelectListItem(HWND dialog, int id, int index);
// Presses a button: BN_CLICKED reaches the dialog from that control (hidden ones too).
bool PressButton(HWND dialog, int id);

}  // namespace win::test
