// The dialog manager: the keyboard interface every dialog shares.
#include <vector>

#include "platform/win/controls/WinControls.h"
#include "platform/win/dlg/DialogData.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/menu/MenuStore.h"

namespace {

LONG StyleOf(HWND hwnd) {
  return GetWindowLong(hwnd, GWL_STYLE);
}
bool Usable(HWND hwnd) {
  LONG s = StyleOf(hwnd);
  return (s & WS_VISIBLE) && !(s & WS_DISABLED);
}

UINT CodeOf(HWND control, const MSG* msg) {
  if (control == nullptr) return 0;
  return static_cast<UINT>(
      SendMessage(control, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)));
}

// The dialog's direct child that holds `hwnd` (a combo box's edit belongs to its combo box).
HWND DirectChild(HWND dialog, HWND hwnd) {
  HWND w = hwnd;
  while (w && GetParent(w) != dialog) w = GetParent(w);
  return w;
}

std::vector<HWND> ChildrenInOrder(HWND dialog) {
  std::vector<HWND> list;
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) list.push_back(c);
  return list;
}

bool IsPushButton(UINT code);

// The focused push button shows as the default; elsewhere the dialog's default button does.
void MoveDefaultTo(HWND dialog, HWND control) {
  UINT code = CodeOf(control, nullptr);
  HWND target = IsPushButton(code) ? control : nullptr;
  if (target == nullptr) {
    LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(def) == DC_HASDEFID) target = GetDlgItem(dialog, LOWORD(def));
  }
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    UINT cc = CodeOf(c, nullptr);
    if ((cc & DLGC_DEFPUSHBUTTON) && c != target)
      SendMessage(c, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    else if ((cc & DLGC_UNDEFPUSHBUTTON) && c == target)
      SendMessage(c, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  }
}

void SetDialogFocus(HWND control) {
  HWND dialog = GetParent(control);
  SetFocus(control);
  if (dialog) MoveDefaultTo(dialog, control);
}

void FocusControl(HWND control) {
  SetDialogFocus(control);
  if (CodeOf(control, nullptr) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, -1);
}

bool IsRadio(HWND control) {
  return (CodeOf(control, nullptr) & DLGC_RADIOBUTTON) != 0;
}

bool IsPushButton(UINT code) {
  return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// Presses button `id` for the keyboard: WM_COMMAND BN_CLICKED from the control to the
// dialog, whether the control is shown or not, unless it is disabled.
void PressForKeyboard(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  if (button && (StyleOf(button) & WS_DISABLED)) {
    MessageBeep(0);
    return;
  }
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
              reinterpret_cast<LPARAM>(button));
}

int DefaultButtonId(HWND dialog, HWND focus) {
  UINT code = CodeOf(focus, nullptr);
  if (focus && IsPushButton(code)) return GetDlgCtrlID(focus);
  LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
  if (HIWORD(def) == DC_HASDEFID) return LOWORD(def);
  return IDOK;
}

// The control a mnemonic letter selects, searching after the focus and wrapping.
HWND ControlForMnemonic(HWND dialog, HWND focus, unsigned letter) {
  std::vector<HWND> list = ChildrenInOrder(dialog);
  if (list.empty()) return nullptr;
  size_t start = 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == focus) start = i + 1;
  char text[256];
  for (size_t n = 0; n < list.size(); ++n) {
    HWND c = list[(start + n) % list.size()];
    if (!Usable(c)) continue;
    UINT code = CodeOf(c, nullptr);
    // An edit's own text is not a label.
    if (code & DLGC_HASSETSEL) continue;
    if ((code & DLGC_STATIC) && (StyleOf(c) & SS_NOPREFIX)) continue;
    GetWindowText(c, text, sizeof text);
    if (win::MatchesMnemonic(text, letter)) return c;
  }
  return nullptr;
}

// A label hands the focus on to the next control that can take it; a button is pressed.
void ActivateMnemonic(HWND dialog, HWND control) {
  UINT code = CodeOf(control, nullptr);
  bool groupBox = (code & DLGC_STATIC) ||
                  ((StyleOf(control) & BS_TYPEMASK) == BS_GROUPBOX && (code & DLGC_BUTTON));
  if (groupBox) {
    std::vector<HWND> list = ChildrenInOrder(dialog);
    bool after = false;
    for (HWND c : list) {
      if (c == control) {
        after = true;
        continue;
      }
      if (!after || !Usable(c)) continue;
      UINT cc = CodeOf(c, nullptr);
      if (cc & DLGC_STATIC) continue;
      if ((StyleOf(c) & BS_TYPEMASK) == BS_GROUPBOX && (cc & DLGC_BUTTON)) continue;
      FocusControl(c);
      return;
    }
    return;
  }
  if (code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON)) {
    SetDialogFocus(control);
    SendMessage(control, BM_CLICK, 0, 0);
    return;
  }
  FocusControl(control);
}

bool IsLetterOrDigit(unsigned ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

// Mnemonic keys come as Alt+key (WM_SYSKEYDOWN of the letter) or a plain character; the
// WM_CHAR twin of a key just handled must not act again.
unsigned g_lastMnemonicKey = 0;

bool HandleKeyDown(HWND dialog, MSG* msg, HWND focus) {
  UINT vk = static_cast<UINT>(msg->wParam);
  UINT code = CodeOf(focus, msg);
  if (code & DLGC_WANTALLKEYS) return false;
  switch (vk) {
    case VK_TAB: {
      if (code & DLGC_WANTTAB) return false;
      bool back = GetKeyState(VK_SHIFT) < 0;
      HWND next = GetNextDlgTabItem(dialog, focus, back);
      if (next) FocusControl(next);
      return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (code & DLGC_WANTARROWS) return false;
      bool back = vk == VK_LEFT || vk == VK_UP;
      HWND next = GetNextDlgGroupItem(dialog, focus, back);
      if (next && next != focus) {
        SetDialogFocus(next);
        // Moving onto a radio button selects it.
        if (IsRadio(next)) SendMessage(next, BM_CLICK, 0, 0);
      }
      return true;
    }
    case VK_RETURN:
      PressForKeyboard(dialog, DefaultButtonId(dialog, focus));
      return true;
    case VK_ESCAPE:
      PressForKeyboard(dialog, IDCANCEL);
      return true;
    default:
      return false;
  }
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> list = ChildrenInOrder(dialog);
  if (list.empty()) return nullptr;
  HWND current = DirectChild(dialog, control);
  size_t at = list.size();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == current) at = i;
  size_t n = list.size();
  for (size_t step = 1; step <= n; ++step) {
    size_t i = at == n ? (previous ? n - step : step - 1)
                       : (previous ? (at + n - step) % n : (at + step) % n);
    HWND c = list[i];
    if ((StyleOf(c) & WS_TABSTOP) && Usable(c)) return c;
  }
  return current;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> list = ChildrenInOrder(dialog);
  HWND current = DirectChild(dialog, control);
  size_t at = list.size();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == current) at = i;
  if (at == list.size()) return nullptr;
  // The group: from the control with WS_GROUP at or before `at` up to the next WS_GROUP.
  size_t first = at;
  while (first > 0 && !(StyleOf(list[first]) & WS_GROUP)) --first;
  size_t last = at + 1;
  while (last < list.size() && !(StyleOf(list[last]) & WS_GROUP)) ++last;
  size_t count = last - first;
  for (size_t step = 1; step < count; ++step) {
    size_t i = previous ? first + (at - first + count - step) % count
                        : first + (at - first + step) % count;
    if (Usable(list[i])) return list[i];
  }
  return current;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (msg == nullptr || dialog == nullptr || !IsWindow(dialog)) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  HWND focus = GetFocus();
  if (!IsChild(dialog, focus)) focus = nullptr;
  bool handled = false;
  switch (msg->message) {
    case WM_KEYDOWN:
      g_lastMnemonicKey = 0;
      handled = HandleKeyDown(dialog, msg, focus);
      break;
    case WM_SYSKEYDOWN: {
      unsigned vk = static_cast<unsigned>(msg->wParam);
      g_lastMnemonicKey = 0;
      if (IsLetterOrDigit(vk)) {
        HWND target = ControlForMnemonic(dialog, focus, vk);
        if (target) {
          ActivateMnemonic(dialog, target);
          g_lastMnemonicKey = vk;
          handled = true;
        }
      }
      break;
    }
    case WM_CHAR:
    case WM_SYSCHAR: {
      unsigned ch = static_cast<unsigned>(msg->wParam);
      unsigned upper = (ch >= 'a' && ch <= 'z') ? ch - 32 : ch;
      if (msg->message == WM_SYSCHAR && upper == g_lastMnemonicKey) {
        g_lastMnemonicKey = 0;
        handled = true;
        break;
      }
      g_lastMnemonicKey = 0;
      UINT code = CodeOf(focus, msg);
      // Keys the focus uses itself: Enter, Esc and Tab were handled as keys.
      if (ch == '\r' || ch == 0x1B || ch == '\t') {
        handled = !(code & DLGC_WANTALLKEYS) && !(ch == '\t' && (code & DLGC_WANTTAB));
        break;
      }
      if (msg->message == WM_CHAR && (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS))) break;
      if (!IsLetterOrDigit(ch)) break;
      HWND target = ControlForMnemonic(dialog, focus, ch);
      if (target) {
        ActivateMnemonic(dialog, target);
        handled = true;
      }
      break;
    }
    default:
      break;
  }
  if (!handled) {
    TranslateMessage(msg);
    DispatchMessage(msg);
  }
  return TRUE;
}
