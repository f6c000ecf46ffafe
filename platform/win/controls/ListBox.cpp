// "LISTBOX": single, multiple and extended selection, byte-wise sorting, tab stops,
// owner-drawn fixed rows (WM_MEASUREITEM once, WM_DRAWITEM per row with its state) and a
// vertical scroll bar.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/win/controls/ControlProcs.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/ListBoxInternal.h"
#include "platform/win/controls/ListBoxItems.h"
#include "platform/win/controls/PaintSession.h"
#include "platform/win/controls/TabbedText.h"
#include "platform/win/user/MouseWheel.h"

namespace win::ctl {

namespace {

struct ListState {
  ListBoxItems items;
  HFONT font = nullptr;
  HDC measure = nullptr;
  CharWidths widths;
  TabStops tabs;
  int itemHeight = 16;
  int topIndex = 0;
  int caret = 0;    // the item with the focus rectangle
  int curSel = -1;  // single selection
  int anchor = 0;   // extended selection: where Shift ranges start
  bool focused = false;
  bool tracking = false;
  bool redraw = true;
  HWND notifyTarget = nullptr;  // set for a combo box's list
  bool hasVScroll = false;      // the style asked for the bar (hiding it clears the style)
  int shownRange = -1;
  int shownPos = -1;
};

bool IsMulti(HWND hwnd) {
  return (StyleOf(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}
bool IsExtended(HWND hwnd) {
  return (StyleOf(hwnd) & LBS_EXTENDEDSEL) != 0;
}
bool IsOwnerDraw(HWND hwnd) {
  return (StyleOf(hwnd) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

// Selection and double-click news need LBS_NOTIFY; focus and out-of-space news always go.
void Notify(HWND hwnd, const ListState& s, int code) {
  bool always = code == LBN_SETFOCUS || code == LBN_KILLFOCUS || code == LBN_ERRSPACE;
  if (s.notifyTarget) {
    NotifyWindow(s.notifyTarget, hwnd, code);
  } else if (always || (StyleOf(hwnd) & LBS_NOTIFY)) {
    NotifyParent(hwnd, code);
  }
}

int VisibleRows(HWND hwnd, const ListState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  return std::max(1, static_cast<int>(client.bottom - client.top) / std::max(1, s.itemHeight));
}

int MaxTop(HWND hwnd, const ListState& s) {
  return std::max(0, s.items.Count() - VisibleRows(hwnd, s));
}

RECT ItemRect(HWND hwnd, const ListState& s, int index) {
  RECT client;
  GetClientRect(hwnd, &client);
  int y = (index - s.topIndex) * s.itemHeight;
  return RECT{client.left, y, client.right, y + s.itemHeight};
}

void UpdateScrollBar(HWND hwnd, ListState& s) {
  if (!s.hasVScroll) return;
  int range = MaxTop(hwnd, s);
  if (range != s.shownRange) {
    // An empty range hides the bar, as in Windows 3.1.
    SetScrollRange(hwnd, SB_VERT, 0, range, s.redraw);
    s.shownRange = range;
    s.shownPos = -1;
  }
  if (s.topIndex != s.shownPos) {
    SetScrollPos(hwnd, SB_VERT, s.topIndex, s.redraw);
    s.shownPos = s.topIndex;
  }
}

void Redraw(HWND hwnd, const ListState& s) {
  if (s.redraw) InvalidateRect(hwnd, nullptr, TRUE);
}

void SetTop(HWND hwnd, ListState& s, int top) {
  top = std::clamp(top, 0, MaxTop(hwnd, s));
  if (top == s.topIndex) return;
  s.topIndex = top;
  UpdateScrollBar(hwnd, s);
  Redraw(hwnd, s);
}

void ScrollIntoView(HWND hwnd, ListState& s, int index) {
  if (!s.items.Valid(index)) return;
  int visible = VisibleRows(hwnd, s);
  if (index < s.topIndex)
    SetTop(hwnd, s, index);
  else if (index >= s.topIndex + visible)
    SetTop(hwnd, s, index - visible + 1);
}

bool ItemSelected(HWND hwnd, const ListState& s, int index) {
  return IsMulti(hwnd) ? s.items.Selected(index) : index == s.curSel;
}

UINT ItemState(HWND hwnd, const ListState& s, int index) {
  UINT state = 0;
  if (ItemSelected(hwnd, s, index)) state |= ODS_SELECTED;
  if (s.focused && index == s.caret) state |= ODS_FOCUS;
  if (!IsWindowEnabled(hwnd)) state |= ODS_DISABLED;
  return state;
}

void SendDrawItem(HWND hwnd, const ListState& s, HDC dc, int index, UINT action) {
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_LISTBOX;
  dis.CtlID = static_cast<UINT>(ControlId(hwnd));
  dis.itemID = static_cast<UINT>(index);
  dis.itemAction = action;
  dis.itemState = ItemState(hwnd, s, index);
  dis.hwndItem = hwnd;
  dis.hDC = dc;
  dis.rcItem = ItemRect(hwnd, s, index);
  dis.itemData = s.items.Data(index);
  HWND parent = s.notifyTarget ? s.notifyTarget : GetParent(hwnd);
  if (parent) SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void DrawTextItem(HWND hwnd, ListState& s, HDC dc, int index, HBRUSH background) {
  RECT r = ItemRect(hwnd, s, index);
  bool selected = ItemSelected(hwnd, s, index);
  COLORREF oldText = GetTextColor(dc);
  if (selected) {
    FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  } else {
    FillRect(dc, &r, background);
  }
  const std::string& text = s.items.Text(index);
  if (StyleOf(hwnd) & LBS_USETABSTOPS) {
    DrawTabbed(dc, r.left + 2, r.top, text, s.widths, s.tabs);
  } else {
    TextOut(dc, r.left + 2, r.top, text.data(), static_cast<int>(text.size()));
  }
  SetTextColor(dc, oldText);
  if (s.focused && index == s.caret) DrawFocusRect(dc, &r);
}

void Paint(HWND hwnd, ListState& s) {
  PaintSession paint(hwnd, s.font);
  if (!paint) return;
  HDC dc = paint.Dc();
  const RECT& client = paint.Client();
  HBRUSH background = paint.FillBackground(WM_CTLCOLORLISTBOX);
  bool ownerDraw = IsOwnerDraw(hwnd);
  for (int i = s.topIndex; i < s.items.Count(); ++i) {
    RECT r = ItemRect(hwnd, s, i);
    if (r.top >= client.bottom) break;
    if (ownerDraw) {
      SaveDC(dc);
      SendDrawItem(hwnd, s, dc, i, ODA_DRAWENTIRE);
      RestoreDC(dc, -1);
    } else {
      DrawTextItem(hwnd, s, dc, i, background);
    }
  }
  if (!ownerDraw && s.focused && s.items.Count() == 0) {
    RECT r{client.left, client.top, client.right, client.top + s.itemHeight};
    DrawFocusRect(dc, &r);
  }
}

// Owner-drawn rows are told at once what changed (ODA_SELECT / ODA_FOCUS), as Windows does;
// other rows are simply painted again.
void RedrawItem(HWND hwnd, ListState& s, int index, UINT action) {
  if (!s.items.Valid(index) || !s.redraw) return;
  if (!IsOwnerDraw(hwnd)) {
    RECT r = ItemRect(hwnd, s, index);
    InvalidateRect(hwnd, &r, TRUE);
    return;
  }
  int visible = VisibleRows(hwnd, s);
  if (index < s.topIndex || index > s.topIndex + visible || !IsDrawable(hwnd)) return;
  HDC dc = GetDC(hwnd);
  if (!dc) return;
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(FontOrSystem(s.font)));
  RECT r = ItemRect(hwnd, s, index);
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  SendDrawItem(hwnd, s, dc, index, action);
  SelectObject(dc, oldFont);
  ReleaseDC(hwnd, dc);
}

void SetCaret(HWND hwnd, ListState& s, int index) {
  if (index == s.caret) return;
  int old = s.caret;
  s.caret = index;
  if (s.focused) {
    RedrawItem(hwnd, s, old, ODA_FOCUS);
    RedrawItem(hwnd, s, index, ODA_FOCUS);
  }
}

// Single selection: `index` (or -1) becomes the selection. Returns whether it changed.
bool SelectSingle(HWND hwnd, ListState& s, int index) {
  if (!s.items.Valid(index)) index = -1;
  if (index == s.curSel) return false;
  int old = s.curSel;
  s.curSel = index;
  if (index >= 0) s.caret = index;
  RedrawItem(hwnd, s, old, ODA_SELECT);
  RedrawItem(hwnd, s, index, ODA_SELECT);
  return true;
}

bool SetItemSelected(HWND hwnd, ListState& s, int index, bool on) {
  if (!s.items.Valid(index) || s.items.Selected(index) == on) return false;
  s.items.SetSelected(index, on);
  RedrawItem(hwnd, s, index, ODA_SELECT);
  return true;
}

// Extended selection: exactly the items between the anchor and `index`.
bool SelectRange(HWND hwnd, ListState& s, int from, int to) {
  if (from > to) std::swap(from, to);
  bool changed = false;
  for (int i = 0; i < s.items.Count(); ++i) {
    changed |= SetItemSelected(hwnd, s, i, i >= from && i <= to);
  }
  return changed;
}

// The keyboard or mouse moved to `index`: select as the list's kind does, then notify.
void UserMovedTo(HWND hwnd, ListState& s, int index, bool shift, bool ctrl) {
  if (s.items.Count() == 0) return;
  index = std::clamp(index, 0, s.items.Count() - 1);
  bool changed = false;
  if (!IsMulti(hwnd)) {
    changed = SelectSingle(hwnd, s, index);
    SetCaret(hwnd, s, index);
  } else if (IsExtended(hwnd) && !ctrl) {
    if (!shift) s.anchor = index;
    SetCaret(hwnd, s, index);
    changed = SelectRange(hwnd, s, s.anchor, index);
  } else {
    SetCaret(hwnd, s, index);  // multiple selection: moving does not select
  }
  ScrollIntoView(hwnd, s, index);
  if (changed) Notify(hwnd, s, LBN_SELCHANGE);
}

void ToggleCaretItem(HWND hwnd, ListState& s) {
  if (!IsMulti(hwnd) || !s.items.Valid(s.caret)) return;
  SetItemSelected(hwnd, s, s.caret, !s.items.Selected(s.caret));
  s.anchor = s.caret;
  Notify(hwnd, s, LBN_SELCHANGE);
}

bool KeyDown(HWND hwnd, ListState& s, WPARAM vk) {
  if (StyleOf(hwnd) & LBS_WANTKEYBOARDINPUT) {
    HWND parent = GetParent(hwnd);
    LRESULT r = parent ? SendMessage(parent, WM_VKEYTOITEM,
                                     MAKEWPARAM(static_cast<WORD>(vk), static_cast<WORD>(s.caret)),
                                     reinterpret_cast<LPARAM>(hwnd))
                       : -1;
    if (r == -2) return true;
    if (r >= 0) {
      UserMovedTo(hwnd, s, static_cast<int>(r), false, false);
      return true;
    }
  }
  bool shift = GetKeyState(VK_SHIFT) < 0;
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  int from = (!IsMulti(hwnd) && s.curSel >= 0) ? s.curSel : s.caret;
  int page = std::max(1, VisibleRows(hwnd, s) - 1);
  switch (vk) {
    case VK_UP:
      UserMovedTo(hwnd, s, from - 1, shift, ctrl);
      return true;
    case VK_DOWN:
      // With nothing selected yet, Down selects the first item.
      UserMovedTo(hwnd, s, (!IsMulti(hwnd) && s.curSel < 0) ? 0 : from + 1, shift, ctrl);
      return true;
    case VK_PRIOR:
      UserMovedTo(hwnd, s, from - page, shift, ctrl);
      return true;
    case VK_NEXT:
      UserMovedTo(hwnd, s, from + page, shift, ctrl);
      return true;
    case VK_HOME:
      UserMovedTo(hwnd, s, 0, shift, ctrl);
      return true;
    case VK_END:
      UserMovedTo(hwnd, s, s.items.Count() - 1, shift, ctrl);
      return true;
    case VK_SPACE:
      ToggleCaretItem(hwnd, s);
      return true;
    default:
      return false;
  }
}

void TypedChar(HWND hwnd, ListState& s, unsigned char c) {
  if (c <= ' ' || !s.items.HasStrings()) return;
  char key = static_cast<char>(c);
  int found = s.items.Find(IsMulti(hwnd) ? s.caret : s.curSel, std::string_view(&key, 1), false, 0);
  if (found >= 0) UserMovedTo(hwnd, s, found, false, false);
}

int ItemAt(HWND hwnd, const ListState& s, int y) {
  int row = y < 0 ? -1 : y / std::max(1, s.itemHeight);
  (void)hwnd;
  return s.topIndex + row;
}

void MouseDown(HWND hwnd, ListState& s, WPARAM keys, LPARAM lParam) {
  if (!s.notifyTarget && GetFocus() != hwnd) SetFocus(hwnd);
  int index = ItemAt(hwnd, s, GET_Y_LPARAM(lParam));
  s.tracking = true;
  SetCapture(hwnd);
  if (!s.items.Valid(index)) return;
  bool shift = (keys & MK_SHIFT) != 0;
  bool ctrl = (keys & MK_CONTROL) != 0;
  if (IsMulti(hwnd) && (!IsExtended(hwnd) || ctrl)) {
    SetCaret(hwnd, s, index);
    ToggleCaretItem(hwnd, s);
    return;
  }
  UserMovedTo(hwnd, s, index, shift, false);
}

void MouseMove(HWND hwnd, ListState& s, LPARAM lParam) {
  if (!s.tracking || s.items.Count() == 0) return;
  if (IsMulti(hwnd) && !IsExtended(hwnd)) return;
  int y = GET_Y_LPARAM(lParam);
  int index = ItemAt(hwnd, s, y);
  // Dragging past an edge scrolls one row at a time.
  if (y < 0) index = s.topIndex - 1;
  RECT client;
  GetClientRect(hwnd, &client);
  if (y >= client.bottom) index = s.topIndex + VisibleRows(hwnd, s);
  index = std::clamp(index, 0, s.items.Count() - 1);
  if (index != s.caret || (!IsMulti(hwnd) && index != s.curSel)) {
    UserMovedTo(hwnd, s, index, IsExtended(hwnd), false);
  }
}

void EndTracking(HWND hwnd, ListState& s) {
  if (!s.tracking) return;
  s.tracking = false;
  if (GetCapture() == hwnd) ReleaseCapture();
}

void OnVScroll(HWND hwnd, ListState& s, int code, int pos) {
  int page = std::max(1, VisibleRows(hwnd, s) - 1);
  switch (code) {
    case SB_LINEUP:
      SetTop(hwnd, s, s.topIndex - 1);
      break;
    case SB_LINEDOWN:
      SetTop(hwnd, s, s.topIndex + 1);
      break;
    case SB_PAGEUP:
      SetTop(hwnd, s, s.topIndex - page);
      break;
    case SB_PAGEDOWN:
      SetTop(hwnd, s, s.topIndex + page);
      break;
    case SB_TOP:
      SetTop(hwnd, s, 0);
      break;
    case SB_BOTTOM:
      SetTop(hwnd, s, MaxTop(hwnd, s));
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      SetTop(hwnd, s, pos);
      break;
    default:
      break;
  }
}

// After an item was added at `index`: selection and caret follow their items.
void ItemInserted(HWND hwnd, ListState& s, int index) {
  if (s.curSel >= index) ++s.curSel;
  if (s.caret >= index && s.items.Count() > 1) ++s.caret;
  UpdateScrollBar(hwnd, s);
  Redraw(hwnd, s);
}

LRESULT AddResult(HWND hwnd, ListState& s, int index) {
  if (index == LB_ERRSPACE) {
    Notify(hwnd, s, LBN_ERRSPACE);
    return LB_ERRSPACE;
  }
  if (index >= 0) ItemInserted(hwnd, s, index);
  return index;
}

std::string_view ItemTextParam(const ListState& s, LPARAM lParam) {
  if (!s.items.HasStrings() || !lParam) return {};
  return std::string_view(reinterpret_cast<LPCSTR>(lParam));
}

void SendDeleteItem(HWND hwnd, ListState& s, int index) {
  if (!IsOwnerDraw(hwnd)) return;
  DELETEITEMSTRUCT dis{};
  dis.CtlType = ODT_LISTBOX;
  dis.CtlID = static_cast<UINT>(ControlId(hwnd));
  dis.itemID = static_cast<UINT>(index);
  dis.hwndItem = hwnd;
  dis.itemData = s.items.Data(index);
  HWND parent = GetParent(hwnd);
  if (parent) SendMessage(parent, WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

LRESULT DeleteItem(HWND hwnd, ListState& s, int index) {
  if (!s.items.Valid(index)) return LB_ERR;
  SendDeleteItem(hwnd, s, index);
  s.items.Erase(index);
  if (s.curSel == index)
    s.curSel = -1;
  else if (s.curSel > index)
    --s.curSel;
  if (s.caret > index || s.caret >= s.items.Count()) s.caret = std::max(0, s.caret - 1);
  s.topIndex = std::clamp(s.topIndex, 0, MaxTop(hwnd, s));
  UpdateScrollBar(hwnd, s);
  Redraw(hwnd, s);
  return s.items.Count();
}

void ResetContent(HWND hwnd, ListState& s) {
  for (int i = s.items.Count() - 1; i >= 0; --i) SendDeleteItem(hwnd, s, i);
  s.items.Clear();
  s.curSel = -1;
  s.caret = 0;
  s.anchor = 0;
  s.topIndex = 0;
  UpdateScrollBar(hwnd, s);
  Redraw(hwnd, s);
}

void SetFont(HWND hwnd, ListState& s, HFONT font) {
  s.font = font;
  if (!s.measure) s.measure = CreateCompatibleDC(nullptr);
  if (s.measure) SelectObject(s.measure, reinterpret_cast<HGDIOBJ>(FontOrSystem(font)));
  s.widths.Reset(s.measure);
  s.tabs.SetAveCharWidth(s.widths.AveCharWidth());
  if (!IsOwnerDraw(hwnd)) s.itemHeight = std::max(1, s.widths.LineHeight());
}

void MeasureOwnerDrawRows(HWND hwnd, ListState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  MEASUREITEMSTRUCT mis{};
  mis.CtlType = ODT_LISTBOX;
  mis.CtlID = static_cast<UINT>(ControlId(hwnd));
  mis.itemID = 0;
  mis.itemWidth = static_cast<UINT>(client.right - client.left);
  mis.itemHeight = static_cast<UINT>(s.widths.LineHeight());
  HWND parent = s.notifyTarget ? s.notifyTarget : GetParent(hwnd);
  if (parent) SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
  s.itemHeight = std::max(1, static_cast<int>(mis.itemHeight));
}

LRESULT GetText(const ListState& s, int index, LPARAM buffer) {
  if (!s.items.Valid(index) || !buffer) return LB_ERR;
  if (!s.items.HasStrings()) {
    LPARAM data = s.items.Data(index);
    memcpy(reinterpret_cast<void*>(buffer), &data, sizeof data);
    return sizeof data;
  }
  const std::string& text = s.items.Text(index);
  memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

LRESULT Messages(HWND hwnd, ListState& s, UINT msg, WPARAM wParam, LPARAM lParam, bool* handled) {
  *handled = true;
  int index = static_cast<int>(wParam);
  switch (msg) {
    case LB_ADDSTRING:
      return AddResult(hwnd, s,
                       s.items.Add(ItemTextParam(s, lParam), s.items.HasStrings() ? 0 : lParam));
    case LB_INSERTSTRING:
      return AddResult(
          hwnd, s,
          s.items.Insert(index, ItemTextParam(s, lParam), s.items.HasStrings() ? 0 : lParam));
    case LB_DELETESTRING:
      return DeleteItem(hwnd, s, index);
    case LB_RESETCONTENT:
      ResetContent(hwnd, s);
      return 0;
    case LB_GETCOUNT:
      return s.items.Count();
    case LB_GETTEXT:
      return GetText(s, index, lParam);
    case LB_GETTEXTLEN:
      if (!s.items.Valid(index)) return LB_ERR;
      return s.items.HasStrings() ? static_cast<LRESULT>(s.items.Text(index).size())
                                  : static_cast<LRESULT>(sizeof(LPARAM));
    case LB_GETITEMDATA:
      return s.items.Valid(index) ? s.items.Data(index) : LB_ERR;
    case LB_SETITEMDATA:
      if (!s.items.Valid(index)) return LB_ERR;
      s.items.SetData(index, lParam);
      return LB_OKAY;
    case LB_SETCURSEL:
      if (IsMulti(hwnd)) return LB_ERR;
      SelectSingle(hwnd, s, index);
      if (s.curSel >= 0) {
        s.caret = s.curSel;
        ScrollIntoView(hwnd, s, s.curSel);
      }
      return s.curSel >= 0 ? s.curSel : LB_ERR;
    case LB_GETCURSEL:
      if (IsMulti(hwnd)) return s.items.Count() ? s.caret : LB_ERR;
      return s.curSel;
    case LB_SETSEL: {
      if (!IsMulti(hwnd)) return LB_ERR;
      int which = static_cast<int>(lParam);
      if (which == -1) {
        for (int i = 0; i < s.items.Count(); ++i) SetItemSelected(hwnd, s, i, wParam != 0);
        return LB_OKAY;
      }
      if (!s.items.Valid(which)) return LB_ERR;
      SetItemSelected(hwnd, s, which, wParam != 0);
      return LB_OKAY;
    }
    case LB_GETSEL:
      if (!s.items.Valid(index)) return LB_ERR;
      return ItemSelected(hwnd, s, index) ? 1 : 0;
    case LB_GETSELCOUNT:
      return IsMulti(hwnd) ? s.items.SelectedCount() : LB_ERR;
    case LB_GETSELITEMS: {
      if (!IsMulti(hwnd)) return LB_ERR;
      int* out = reinterpret_cast<int*>(lParam);
      int n = 0;
      for (int i = 0; out && i < s.items.Count() && n < index; ++i) {
        if (s.items.Selected(i)) out[n++] = i;
      }
      return n;
    }
    case LB_SELITEMRANGE: {
      if (!IsMulti(hwnd)) return LB_ERR;
      int first = LOWORD(lParam);
      int last = HIWORD(lParam);
      if (first > last) std::swap(first, last);
      for (int i = first; i <= last && i < s.items.Count(); ++i) {
        SetItemSelected(hwnd, s, i, wParam != 0);
      }
      return LB_OKAY;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
      return s.items.Find(index, ItemTextParam(s, lParam), msg == LB_FINDSTRINGEXACT, lParam);
    case LB_SELECTSTRING: {
      int found = s.items.Find(index, ItemTextParam(s, lParam), false, lParam);
      if (found < 0) return LB_ERR;
      if (IsMulti(hwnd)) {
        SetItemSelected(hwnd, s, found, true);
        SetCaret(hwnd, s, found);
      } else {
        SelectSingle(hwnd, s, found);
      }
      ScrollIntoView(hwnd, s, found);
      return found;
    }
    case LB_GETTOPINDEX:
      return s.topIndex;
    case LB_SETTOPINDEX:
      if (!s.items.Valid(index) && index != 0) return LB_ERR;
      SetTop(hwnd, s, index);
      return LB_OKAY;
    case LB_GETITEMRECT:
      if (!s.items.Valid(index) || !lParam) return LB_ERR;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(hwnd, s, index);
      return LB_OKAY;
    case LB_SETTABSTOPS:
      s.tabs.Set(reinterpret_cast<const int*>(lParam), index, s.widths.AveCharWidth());
      Redraw(hwnd, s);
      return TRUE;
    case LB_SETCARETINDEX:
      if (!s.items.Valid(index)) return LB_ERR;
      SetCaret(hwnd, s, index);
      ScrollIntoView(hwnd, s, index);
      return LB_OKAY;
    case LB_GETCARETINDEX:
      return s.caret;
    case LB_GETITEMHEIGHT:
      return s.itemHeight;
    case LB_SETITEMHEIGHT:
      if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255) return LB_ERR;
      s.itemHeight = LOWORD(lParam);
      UpdateScrollBar(hwnd, s);
      Redraw(hwnd, s);
      return LB_OKAY;
    case kLbSetNotifyTarget:
      s.notifyTarget = reinterpret_cast<HWND>(wParam);
      return 0;
    case kLbItemFromPoint: {
      RECT client;
      GetClientRect(hwnd, &client);
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (!PtInRect(&client, pt)) return LB_ERR;
      int at = ItemAt(hwnd, s, pt.y);
      return s.items.Valid(at) ? at : LB_ERR;
    }
    default:
      *handled = false;
      return 0;
  }
}

}  // namespace

LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    ListState* s = AttachState<ListState>(hwnd);
    DWORD style = StyleOf(hwnd);
    bool ownerDraw = (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
    bool hasStrings = !ownerDraw || (style & LBS_HASSTRINGS);
    s->items.Configure((style & LBS_SORT) != 0, hasStrings);
    SetFont(hwnd, *s, nullptr);
    s->redraw = !(style & LBS_NOREDRAW);
    s->hasVScroll = (style & WS_VSCROLL) != 0;
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  ListState* s = StateOf<ListState>(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wParam, lParam);
  bool handled = false;
  LRESULT result = Messages(hwnd, *s, msg, wParam, lParam, &handled);
  if (handled) return result;
  switch (msg) {
    case WM_CREATE:
      if (IsOwnerDraw(hwnd)) MeasureOwnerDrawRows(hwnd, *s);
      UpdateScrollBar(hwnd, *s);
      return 0;
    case WM_NCDESTROY:
      if (s->measure) DeleteDC(s->measure);
      DetachState<ListState>(hwnd);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      s->topIndex = std::clamp(s->topIndex, 0, MaxTop(hwnd, *s));
      UpdateScrollBar(hwnd, *s);
      Redraw(hwnd, *s);
      return 0;
    case WM_SETFONT:
      SetFont(hwnd, *s, reinterpret_cast<HFONT>(wParam));
      UpdateScrollBar(hwnd, *s);
      if (LOWORD(lParam)) Redraw(hwnd, *s);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->font);
    case WM_SETREDRAW:
      s->redraw = wParam != 0;
      if (s->redraw) {
        UpdateScrollBar(hwnd, *s);
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case WM_ENABLE:
      Redraw(hwnd, *s);
      return 0;
    case WM_SETFOCUS:
      s->focused = true;
      if (s->items.Count() == 0) Redraw(hwnd, *s);
      RedrawItem(hwnd, *s, s->caret, ODA_FOCUS);
      Notify(hwnd, *s, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focused = false;
      EndTracking(hwnd, *s);
      if (s->items.Count() == 0) Redraw(hwnd, *s);
      RedrawItem(hwnd, *s, s->caret, ODA_FOCUS);
      Notify(hwnd, *s, LBN_KILLFOCUS);
      return 0;
    case WM_KEYDOWN:
      if (KeyDown(hwnd, *s, wParam)) return 0;
      break;
    case WM_CHAR:
      TypedChar(hwnd, *s, static_cast<unsigned char>(wParam));
      return 0;
    case WM_LBUTTONDOWN:
      MouseDown(hwnd, *s, wParam, lParam);
      return 0;
    case WM_LBUTTONDBLCLK: {
      MouseDown(hwnd, *s, wParam, lParam);
      int index = ItemAt(hwnd, *s, GET_Y_LPARAM(lParam));
      if (s->items.Valid(index)) Notify(hwnd, *s, LBN_DBLCLK);
      return 0;
    }
    case WM_MOUSEMOVE:
      MouseMove(hwnd, *s, lParam);
      return 0;
    case WM_LBUTTONUP:
      EndTracking(hwnd, *s);
      return 0;
    case WM_CANCELMODE:
      EndTracking(hwnd, *s);
      return 0;
    case WM_VSCROLL:
      OnVScroll(hwnd, *s, LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam)));
      return 0;
    case WM_MOUSEWHEEL:
      SetTop(hwnd, *s, s->topIndex + WheelLines(wParam));
      return 0;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace win::ctl
