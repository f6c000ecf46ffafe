#include "platform/win/dlg/DialogTestHooks.h"

#include <cstring>
#include <deque>

#include "platform/win/base/Sjis.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/dlg/ModalLoop.h"
#include "platform/win/dlg/WinDlg.h"

namespace win::test {
namespace {

struct Handler {
  DialogMatch match;
  DialogAction action;
};

std::deque<Handler>& Handlers() {
  static std::deque<Handler> handlers;
  return handlers;
}

std::vector<ModalInfo>& History() {
  static std::vector<ModalInfo> history;
  return history;
}

bool Matches(const DialogMatch& m, const ModalInfo& info) {
  if (m.templateId != 0 && m.templateId != info.templateId) return false;
  if (!m.caption.empty() && m.caption != info.caption) return false;
  if (m.messageBox && !info.messageBox) return false;
  return true;
}

// A program's own class made from a standard one ends in the standard name.
char ClassKind(HWND control) {
  char name[64] = {};
  GetClassName(control, name, sizeof name);
  std::string_view n(name);
  auto endsWith = [&n](std::string_view base) {
    return n.size() >= base.size() &&
           lstrcmpi(n.substr(n.size() - base.size()).data(), base.data()) == 0;
  };
  if (endsWith("COMBOBOX")) return 'C';
  if (endsWith("LISTBOX")) return 'L';
  return 0;
}

}  // namespace

void OnModalDialog(const DialogMatch& match, DialogAction action) {
  Handlers().push_back({match, std::move(action)});
}

void ClearModalDialogHandlers() {
  Handlers().clear();
}
const std::vector<ModalInfo>& ModalHistory() {
  return History();
}
void ClearModalHistory() {
  History().clear();
}

std::string ItemText(HWND dialog, int id) {
  HWND c = GetDlgItem(dialog, id);
  if (c == nullptr) return {};
  int n = GetWindowTextLength(c);
  std::string text(static_cast<size_t>(n) + 1, '\0');
  GetWindowText(c, text.data(), n + 1);
  text.resize(std::strlen(text.c_str()));
  return text;
}

void SetItemText(HWND dialog, int id, std::string_view sjis) {
  HWND c = GetDlgItem(dialog, id);
  if (c == nullptr) return;
  std::string text(sjis);
  SetWindowText(c, text.c_str());
  // A single-line edit reports the change itself; a multi-line one stays silent.
  char cls[16] = {};
  GetClassName(c, cls, sizeof cls);
  if (lstrcmpi(cls, "EDIT") == 0 && (GetWindowLong(c, GWL_STYLE) & ES_MULTILINE))
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), EN_CHANGE),
                reinterpret_cast<LPARAM>(c));
}

bool IsItemChecked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void SetItemChecked(HWND dialog, int id, bool checked) {
  if (IsItemChecked(dialog, id) != checked) PressButton(dialog, id);
  if (IsItemChecked(dialog, id) != checked) CheckDlgButton(dialog, id, checked ? 1 : 0);
}

bool IsItemEnabled(HWND dialog, int id) {
  HWND c = GetDlgItem(dialog, id);
  return c && IsWindowEnabled(c);
}

bool IsItemVisible(HWND dialog, int id) {
  HWND c = GetDlgItem(dialog, id);
  return c && IsWindowVisible(c);
}

std::vector<std::string> ListItems(HWND dialog, int id) {
  HWND c = GetDlgItem(dialog, id);
  std::vector<std::string> items;
  char kind = ClassKind(c);
  if (!kind) return items;
  UINT countMsg = kind == 'C' ? CB_GETCOUNT : LB_GETCOUNT;
  UINT lenMsg = kind == 'C' ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
  UINT textMsg = kind == 'C' ? CB_GETLBTEXT : LB_GETTEXT;
  LRESULT count = SendMessage(c, countMsg, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    LRESULT len = SendMessage(c, lenMsg, static_cast<WPARAM>(i), 0);
    std::string text(static_cast<size_t>(len < 0 ? 0 : len) + 1, '\0');
    SendMessage(c, textMsg, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    items.push_back(text);
  }
  return items;
}

int ListSelection(HWND dialog, int id) {
  HWND c = GetDlgItem(dialog, id);
  char kind = ClassKind(c);
  if (!kind) return -1;
  return static_cast<int>(SendMessage(c, kind == 'C' ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

bool SelectListItem(HWND dialog, int id, int index) {
  HWND c = GetDlgItem(dialog, id);
  char kind = ClassKind(c);
  if (!kind) return false;
  LRESULT r =
      SendMessage(c, kind == 'C' ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  if (r < 0 && index >= 0) return false;
  UINT code = kind == 'C' ? CBN_SELCHANGE : LBN_SELCHANGE;
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)),
              reinterpret_cast<LPARAM>(c));
  return true;
}

bool PressButton(HWND dialog, int id) {
  HWND c = GetDlgItem(dialog, id);
  if (c != nullptr && !IsWindowEnabled(c)) return false;
  if (c != nullptr && IsWindowVisible(c)) {
    SendMessage(c, BM_CLICK, 0, 0);
  } else {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                reinterpret_cast<LPARAM>(c));
  }
  return true;
}

}  // namespace win::test

namespace win::dlg {

void NotifyModalShown(const test::ModalInfo& info) {
  test::History().push_back(info);
  auto& handlers = test::Handlers();
  for (auto it = handlers.begin(); it != handlers.end(); ++it) {
    if (!test::Matches(it->match, info)) continue;
    test::DialogAction action = std::move(it->action);
    handlers.erase(it);
    action(info);
    return;
  }
}

}  // namespace win::dlg
