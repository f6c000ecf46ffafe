// "COMBOBOX": a drop-down list (CBS_DROPDOWNLIST) or an edit with a drop-down list
// (CBS_DROPDOWN, CBS_SIMPLE). The list is a list box in a popup window below the control,
// opened by the mouse, F4 and Alt+Down; its items live in that list box.
#include <algorithm>
#include <string>

#include "platform/win/controls/ControlPaint.h"
#include "platform/win/controls/ControlProcs.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/ListBoxInternal.h"
#include "platform/win/controls/PaintSession.h"

namespace win::ctl {

namespace {

constexpr int kEditId = 1001;
constexpr const char* kComboOfList = "NuvwComboOfList";

struct ComboState {
  HWND list = nullptr;
  HWND edit = nullptr;
  WNDPROC editProc = nullptr;
  HFONT font = nullptr;
  int lineHeight = 16;
  int closedHeight = 22;
  int dropHeight = 100;
  bool dropped = false;
  bool focused = false;
  bool openedByMouse = false;  // the button that opened the list is still down
  int selectionAtOpen = -1;
};

ComboState* ComboOf(HWND combo) {
  return StateOf<ComboState>(combo);
}

bool IsDropDownList(HWND hwnd) {
  return (StyleOf(hwnd) & CBS_TYPEMASK) == CBS_DROPDOWNLIST;
}

int ButtonWidth() {
  return GetSystemMetrics(SM_CXVSCROLL);
}

int CurSel(const ComboState& s) {
  return static_cast<int>(SendMessage(s.list, LB_GETCURSEL, 0, 0));
}

std::string ItemText(const ComboState& s, int index) {
  LRESULT len = SendMessage(s.list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (len < 0) return {};
  std::string text(static_cast<size_t>(len) + 1, '\0');
  SendMessage(s.list, LB_GETTEXT, static_cast<WPARAM>(index),
              reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(len));
  return text;
}

// The shown text follows the list's selection.
void SelectionShown(HWND hwnd, ComboState& s) {
  if (s.edit) {
    int sel = CurSel(s);
    std::string text = sel >= 0 ? ItemText(s, sel) : std::string();
    SetWindowText(s.edit, text.c_str());
    SendMessage(s.edit, EM_SETSEL, 0, -1);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
}

RECT TextArea(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  return RECT{client.left + 1, client.top + 1, client.right - ButtonWidth() - 1, client.bottom - 1};
}

void ShowDropDown(HWND hwnd, ComboState& s, bool byMouse) {
  if (s.dropped || !s.list) return;
  NotifyParent(hwnd, CBN_DROPDOWN);
  RECT r;
  GetWindowRect(hwnd, &r);
  int count = static_cast<int>(SendMessage(s.list, LB_GETCOUNT, 0, 0));
  int itemHeight = static_cast<int>(SendMessage(s.list, LB_GETITEMHEIGHT, 0, 0));
  int height =
      std::clamp(count * itemHeight + 2, itemHeight + 2, std::max(itemHeight + 2, s.dropHeight));
  int y = r.bottom;
  if (y + height > GetSystemMetrics(SM_CYSCREEN) && r.top - height >= 0) y = r.top - height;
  s.selectionAtOpen = CurSel(s);
  s.dropped = true;
  s.openedByMouse = byMouse;
  SetWindowPos(s.list, HWND_TOP, r.left, y, r.right - r.left, height,
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  // Scrolls only as far as needed to show the selection.
  if (s.selectionAtOpen >= 0) {
    SendMessage(s.list, LB_SETCARETINDEX, static_cast<WPARAM>(s.selectionAtOpen), 0);
  }
  SetCapture(s.list);
  InvalidateRect(hwnd, nullptr, FALSE);
}

// Closes the list; `accept` false puts back the selection it had when it opened.
void CloseDropDown(HWND hwnd, ComboState& s, bool accept) {
  if (!s.dropped) return;
  s.dropped = false;
  s.openedByMouse = false;
  if (GetCapture() == s.list) ReleaseCapture();
  ShowWindow(s.list, SW_HIDE);
  InvalidateRect(hwnd, nullptr, FALSE);
  NotifyParent(hwnd, CBN_CLOSEUP);
  if (!accept && CurSel(s) != s.selectionAtOpen) {
    SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(s.selectionAtOpen), 0);
    SelectionShown(hwnd, s);
    NotifyParent(hwnd, CBN_SELCHANGE);
  }
  NotifyParent(hwnd, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
}

void Paint(HWND hwnd, ComboState& s) {
  PaintSession paint(hwnd, s.font);
  if (!paint) return;
  HDC dc = paint.Dc();
  const RECT& client = paint.Client();
  paint.FillBackground(WM_CTLCOLORLISTBOX);
  COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  FrameColor(dc, client, frame);
  RECT button{client.right - ButtonWidth(), client.top + 1, client.right - 1, client.bottom - 1};
  FillColor(dc, RECT{button.left - 1, client.top, button.left, client.bottom}, frame);
  DrawArrowButton(dc, button, Arrow::Down, s.dropped && s.openedByMouse, true);
  if (IsDropDownList(hwnd)) {
    RECT text = TextArea(hwnd);
    int sel = CurSel(s);
    if (s.focused && !s.dropped) {
      RECT band{text.left + 1, text.top + 1, text.right - 1, text.bottom - 1};
      FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    if (sel >= 0) {
      std::string item = ItemText(s, sel);
      int y = (text.top + text.bottom - s.lineHeight) / 2;
      SaveDC(dc);
      IntersectClipRect(dc, text.left, text.top, text.right, text.bottom);
      TextOut(dc, text.left + 2, y, item.data(), static_cast<int>(item.size()));
      RestoreDC(dc, -1);
    }
    if (s.focused && !s.dropped) {
      RECT focus{text.left + 1, text.top + 1, text.right - 1, text.bottom - 1};
      DrawFocusRect(dc, &focus);
    }
  }
}

// Keys that a combo box handles whether the focus is on it or on its edit.
bool ComboKey(HWND hwnd, ComboState& s, UINT msg, WPARAM vk) {
  bool alt = msg == WM_SYSKEYDOWN;
  if (vk == VK_F4 || (alt && (vk == VK_DOWN || vk == VK_UP))) {
    if (s.dropped) {
      CloseDropDown(hwnd, s, true);
    } else {
      ShowDropDown(hwnd, s, false);
    }
    return true;
  }
  if (alt) return false;
  if (s.dropped && vk == VK_RETURN) {
    CloseDropDown(hwnd, s, true);
    return true;
  }
  if (s.dropped && vk == VK_ESCAPE) {
    CloseDropDown(hwnd, s, false);
    return true;
  }
  bool listKey = vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT;
  if (IsDropDownList(hwnd)) {
    listKey = listKey || vk == VK_HOME || vk == VK_END;
    // A closed drop-down list takes Left and Right as Up and Down.
    if (vk == VK_LEFT) vk = VK_UP, listKey = true;
    if (vk == VK_RIGHT) vk = VK_DOWN, listKey = true;
  }
  if (!listKey) return false;
  SendMessage(s.list, WM_KEYDOWN, vk, 0);
  return true;
}

LRESULT ComboEditProc(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND combo = GetParent(edit);
  ComboState* s = combo ? ComboOf(combo) : nullptr;
  if (s && (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) && ComboKey(combo, *s, msg, wParam)) {
    return 0;
  }
  if (s && msg == WM_GETDLGCODE) {
    LRESULT code = CallWindowProc(s->editProc ? s->editProc : EditProc, edit, msg, wParam, lParam);
    return s->dropped ? (code | DLGC_WANTALLKEYS) : code;
  }
  if (s && msg == WM_KILLFOCUS) CloseDropDown(combo, *s, true);
  return CallWindowProc(s && s->editProc ? s->editProc : EditProc, edit, msg, wParam, lParam);
}

LRESULT ComboListProc(HWND list, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND combo = static_cast<HWND>(GetProp(list, kComboOfList));
  ComboState* s = combo ? ComboOf(combo) : nullptr;
  if (!s || !s->dropped) return ListBoxProc(list, msg, wParam, lParam);
  RECT client;
  GetClientRect(list, &client);
  POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  bool inside = PtInRect(&client, pt) != FALSE;
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (!inside) {
        // A click outside closes the list; on the combo box itself it just closes.
        CloseDropDown(combo, *s, true);
        return 0;
      }
      s->openedByMouse = false;
      ListBoxProc(list, WM_LBUTTONDOWN, wParam, lParam);
      SetCapture(list);
      return 0;
    case WM_MOUSEMOVE:
      if (inside && (wParam & MK_LBUTTON)) {
        LRESULT at = SendMessage(list, kLbItemFromPoint, 0, lParam);
        if (at >= 0 && at != CurSel(*s)) {
          SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
          SelectionShown(combo, *s);
          NotifyParent(combo, CBN_SELCHANGE);
        }
      }
      return 0;
    case WM_LBUTTONUP:
      if (inside && SendMessage(list, kLbItemFromPoint, 0, lParam) >= 0) {
        CloseDropDown(combo, *s, true);
      } else if (!s->openedByMouse) {
        CloseDropDown(combo, *s, true);
      } else {
        // The click that opened the list is over; the list stays open for the next one.
        s->openedByMouse = false;
        InvalidateRect(combo, nullptr, FALSE);
        SetCapture(list);
      }
      return 0;
    default:
      return ListBoxProc(list, msg, wParam, lParam);
  }
}

void Create(HWND hwnd, ComboState& s, const CREATESTRUCT* cs) {
  DWORD style = StyleOf(hwnd);
  s.lineHeight = 16;
  HDC measure = CreateCompatibleDC(nullptr);
  if (measure) {
    SelectObject(measure, reinterpret_cast<HGDIOBJ>(FontOrSystem(s.font)));
    TEXTMETRIC tm{};
    if (GetTextMetrics(measure, &tm)) s.lineHeight = tm.tmHeight;
    DeleteDC(measure);
  }
  s.closedHeight = s.lineHeight + 6;
  // The template's height includes the dropped list.
  int total = cs ? cs->cy : s.closedHeight;
  s.dropHeight = std::max(s.lineHeight + 2, total - s.closedHeight);
  RECT r;
  GetClientRect(hwnd, &r);
  DWORD listStyle = WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_HASSTRINGS | LBS_NOTIFY;
  if (style & CBS_SORT) listStyle |= LBS_SORT;
  s.list = CreateWindowEx(WS_EX_TOPMOST, kComboListClass, "", listStyle, 0, 0, r.right - r.left,
                          s.dropHeight, hwnd, nullptr, nullptr, nullptr);
  if (s.list) {
    SendMessage(s.list, kLbSetNotifyTarget, reinterpret_cast<WPARAM>(hwnd), 0);
    SetProp(s.list, kComboOfList, hwnd);
  }
  if (!IsDropDownList(hwnd)) {
    RECT text{1, 1, r.right - ButtonWidth() - 1, s.closedHeight - 1};
    s.edit =
        CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, text.left, text.top,
                     text.right - text.left, text.bottom - text.top, hwnd,
                     reinterpret_cast<HMENU>(static_cast<uintptr_t>(kEditId)), nullptr, nullptr);
    if (s.edit) {
      s.editProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(s.edit, GWL_WNDPROC));
      SetWindowLongPtr(s.edit, GWL_WNDPROC, reinterpret_cast<LPARAM>(&ComboEditProc));
    }
  }
  RECT wr;
  GetWindowRect(hwnd, &wr);
  SetWindowPos(hwnd, nullptr, 0, 0, wr.right - wr.left, s.closedHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetFont(HWND hwnd, ComboState& s, HFONT font, BOOL redraw) {
  s.font = font;
  if (s.list) SendMessage(s.list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (s.edit) SendMessage(s.edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
  if (redraw) InvalidateRect(hwnd, nullptr, FALSE);
}

// CB_ messages that are the list box's own LB_ messages.
UINT ListMessageFor(UINT msg) {
  switch (msg) {
    case CB_ADDSTRING:
      return LB_ADDSTRING;
    case CB_INSERTSTRING:
      return LB_INSERTSTRING;
    case CB_DELETESTRING:
      return LB_DELETESTRING;
    case CB_GETCOUNT:
      return LB_GETCOUNT;
    case CB_GETCURSEL:
      return LB_GETCURSEL;
    case CB_GETLBTEXT:
      return LB_GETTEXT;
    case CB_GETLBTEXTLEN:
      return LB_GETTEXTLEN;
    case CB_FINDSTRING:
      return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT:
      return LB_FINDSTRINGEXACT;
    case CB_GETITEMDATA:
      return LB_GETITEMDATA;
    case CB_SETITEMDATA:
      return LB_SETITEMDATA;
    case CB_GETITEMHEIGHT:
      return LB_GETITEMHEIGHT;
    default:
      return 0;
  }
}

LRESULT ComboMessages(HWND hwnd, ComboState& s, UINT msg, WPARAM wParam, LPARAM lParam,
                      bool* handled) {
  *handled = true;
  if (UINT lb = ListMessageFor(msg)) {
    LRESULT r = s.list ? SendMessage(s.list, lb, wParam, lParam) : CB_ERR;
    if (msg == CB_DELETESTRING) InvalidateRect(hwnd, nullptr, FALSE);
    if (msg == CB_ADDSTRING || msg == CB_INSERTSTRING) {
      if (r == LB_ERRSPACE) NotifyParent(hwnd, CBN_ERRSPACE);
    }
    return r;
  }
  switch (msg) {
    case CB_RESETCONTENT:
      if (s.list) SendMessage(s.list, LB_RESETCONTENT, 0, 0);
      if (s.edit) SetWindowText(s.edit, "");
      InvalidateRect(hwnd, nullptr, FALSE);
      return CB_OKAY;
    case CB_SETCURSEL: {
      LRESULT r = SendMessage(s.list, LB_SETCURSEL, wParam, 0);
      SelectionShown(hwnd, s);
      return r;
    }
    case CB_SELECTSTRING: {
      LRESULT r = SendMessage(s.list, LB_SELECTSTRING, wParam, lParam);
      if (r >= 0) SelectionShown(hwnd, s);
      return r;
    }
    case CB_SHOWDROPDOWN:
      if (wParam)
        ShowDropDown(hwnd, s, false);
      else
        CloseDropDown(hwnd, s, true);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return s.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
      if (!lParam) return CB_ERR;
      RECT r;
      GetWindowRect(hwnd, &r);
      r.bottom = r.top + s.closedHeight + s.dropHeight;
      *reinterpret_cast<RECT*>(lParam) = r;
      return CB_OKAY;
    }
    case CB_SETITEMHEIGHT:
      return SendMessage(s.list, LB_SETITEMHEIGHT, 0, lParam);
    case CB_LIMITTEXT:
      // A drop-down list shows only its items; the limit matters to an edit.
      if (s.edit) SendMessage(s.edit, EM_LIMITTEXT, wParam, 0);
      return TRUE;
    case CB_GETEDITSEL:
      return s.edit ? SendMessage(s.edit, EM_GETSEL, wParam, lParam) : CB_ERR;
    case CB_SETEDITSEL:
      if (!s.edit) return CB_ERR;
      SendMessage(s.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(lParam))),
                  static_cast<SHORT>(HIWORD(lParam)));
      return TRUE;
    default:
      *handled = false;
      return 0;
  }
}

LRESULT FromChildren(HWND hwnd, ComboState& s, WPARAM wParam, LPARAM lParam) {
  HWND from = reinterpret_cast<HWND>(lParam);
  int code = HIWORD(wParam);
  if (from == s.list) {
    if (code == LBN_SELCHANGE) {
      SelectionShown(hwnd, s);
      NotifyParent(hwnd, CBN_SELCHANGE);
    }
    return 0;
  }
  if (from == s.edit) {
    switch (code) {
      case EN_CHANGE:
        NotifyParent(hwnd, CBN_EDITCHANGE);
        break;
      case EN_UPDATE:
        NotifyParent(hwnd, CBN_EDITUPDATE);
        break;
      case EN_SETFOCUS:
        NotifyParent(hwnd, CBN_SETFOCUS);
        break;
      case EN_KILLFOCUS:
        NotifyParent(hwnd, CBN_KILLFOCUS);
        break;
      default:
        break;
    }
  }
  return 0;
}

LRESULT TextMessages(HWND hwnd, ComboState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (s.edit) return SendMessage(s.edit, msg, wParam, lParam);
  int sel = CurSel(s);
  std::string text = sel >= 0 ? ItemText(s, sel) : std::string();
  if (msg == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.size());
  if (msg == WM_GETTEXT) {
    char* out = reinterpret_cast<char*>(lParam);
    if (!out || wParam == 0) return 0;
    size_t n = CutToCharBoundary(text, static_cast<size_t>(wParam) - 1);
    text.copy(out, n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
  }
  // WM_SETTEXT on a drop-down list selects the item of that text.
  LRESULT found = SendMessage(s.list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lParam);
  if (found < 0) return CB_ERR;
  SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
  SelectionShown(hwnd, s);
  return TRUE;
}

}  // namespace

LRESULT ComboListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ComboListProc(hwnd, msg, wParam, lParam);
}

LRESULT ComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    AttachState<ComboState>(hwnd);
    // WS_VSCROLL is meant for the drop-down list, not for the combo box itself.
    SetWindowLong(hwnd, GWL_STYLE, GetWindowLong(hwnd, GWL_STYLE) & ~(WS_VSCROLL | WS_HSCROLL));
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  ComboState* s = ComboOf(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wParam, lParam);
  bool handled = false;
  LRESULT result = ComboMessages(hwnd, *s, msg, wParam, lParam, &handled);
  if (handled) return result;
  switch (msg) {
    case WM_CREATE:
      Create(hwnd, *s, reinterpret_cast<const CREATESTRUCT*>(lParam));
      return 0;
    case WM_DESTROY:
      if (s->list) {
        RemoveProp(s->list, kComboOfList);
        DestroyWindow(s->list);
      }
      s->list = nullptr;
      return 0;
    case WM_NCDESTROY:
      DetachState<ComboState>(hwnd);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS | (s->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return TextMessages(hwnd, *s, msg, wParam, lParam);
    case WM_SETFONT:
      SetFont(hwnd, *s, reinterpret_cast<HFONT>(wParam), LOWORD(lParam));
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->font);
    case WM_ENABLE:
      if (s->edit) EnableWindow(s->edit, wParam != 0);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_SETFOCUS:
      if (s->edit) {
        SetFocus(s->edit);
        return 0;
      }
      s->focused = true;
      InvalidateRect(hwnd, nullptr, FALSE);
      NotifyParent(hwnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      if (s->edit) return 0;
      CloseDropDown(hwnd, *s, true);
      s->focused = false;
      InvalidateRect(hwnd, nullptr, FALSE);
      NotifyParent(hwnd, CBN_KILLFOCUS);
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (ComboKey(hwnd, *s, msg, wParam)) return 0;
      break;
    case WM_CHAR:
      if (IsDropDownList(hwnd) && s->list) SendMessage(s->list, WM_CHAR, wParam, lParam);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      HWND focusTarget = s->edit ? s->edit : hwnd;
      if (GetFocus() != focusTarget) SetFocus(focusTarget);
      RECT client;
      GetClientRect(hwnd, &client);
      bool onButton = GET_X_LPARAM(lParam) >= client.right - ButtonWidth();
      if (!IsDropDownList(hwnd) && !onButton) return 0;
      if (s->dropped) {
        CloseDropDown(hwnd, *s, true);
      } else {
        ShowDropDown(hwnd, *s, true);
      }
      return 0;
    }
    case WM_COMMAND:
      return FromChildren(hwnd, *s, wParam, lParam);
    case WM_CANCELMODE:
      CloseDropDown(hwnd, *s, true);
      return 0;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace win::ctl
