// "BUTTON": push and default push buttons, check boxes, radio buttons (auto ones check
// themselves and clear their group), group boxes and owner-drawn buttons.
#include "platform/win/controls/ControlProcs.h"

#include <string>

#include "platform/win/controls/ControlPaint.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/MnemonicText.h"
#include "platform/win/controls/PaintSession.h"

namespace win::ctl {

namespace {

struct ButtonState {
  HFONT font = nullptr;
  int check = BST_UNCHECKED;
  bool pushed = false;  // drawn pressed
  bool focused = false;
  bool mouseTracking = false;
  bool spaceDown = false;
};

int TypeOf(HWND hwnd) {
  return static_cast<int>(StyleOf(hwnd) & BS_TYPEMASK);
}

bool IsPushType(int type) {
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_USERBUTTON;
}
bool IsCheckType(int type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
         type == BS_AUTO3STATE;
}
bool IsRadioType(int type) {
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

void Redraw(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
}

// The first and one-past-last siblings of the WS_GROUP group holding `hwnd`.
void UncheckGroupSiblings(HWND hwnd) {
  HWND start = hwnd;
  while (!(StyleOf(start) & WS_GROUP)) {
    HWND prev = GetWindow(start, GW_HWNDPREV);
    if (!prev) break;
    start = prev;
  }
  for (HWND w = start; w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w != start && (StyleOf(w) & WS_GROUP)) break;
    if (w == hwnd) continue;
    if (SendMessage(w, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
      SendMessage(w, BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
}

void SetCheck(HWND hwnd, ButtonState& s, int check) {
  if (s.check == check) return;
  s.check = check;
  Redraw(hwnd);
}

// What a completed click does: auto types change their check, then the parent hears of it.
void Clicked(HWND hwnd, ButtonState& s) {
  switch (TypeOf(hwnd)) {
    case BS_AUTOCHECKBOX:
      SetCheck(hwnd, s, s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
      break;
    case BS_AUTO3STATE:
      SetCheck(hwnd, s, (s.check + 1) % 3);
      break;
    case BS_AUTORADIOBUTTON:
      SetCheck(hwnd, s, BST_CHECKED);
      UncheckGroupSiblings(hwnd);
      break;
    default:
      break;
  }
  NotifyParent(hwnd, BN_CLICKED);
}

void SetPushed(HWND hwnd, ButtonState& s, bool pushed) {
  if (s.pushed == pushed) return;
  s.pushed = pushed;
  Redraw(hwnd);
}

bool PointInClient(HWND hwnd, LPARAM lParam) {
  RECT client;
  GetClientRect(hwnd, &client);
  POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return PtInRect(&client, pt) != FALSE;
}

void DrawFocusAround(HDC dc, int x, int y, SIZE size, const RECT& bounds) {
  RECT focus{x - 1, y, x + size.cx + 1, y + size.cy};
  RECT clipped;
  if (IntersectRect(&clipped, &focus, &bounds)) DrawFocusRect(dc, &clipped);
}

void PaintPush(HWND hwnd, HDC dc, const ButtonState& s, const RECT& client) {
  bool isDefault = TypeOf(hwnd) == BS_DEFPUSHBUTTON;
  RECT face = DrawPushButton(dc, client, s.pushed, isDefault);
  LabelText label = ParseLabel(WindowTextOf(hwnd));
  SIZE size = MeasureLabel(dc, label);
  int x = (face.left + face.right - size.cx) / 2 + (s.pushed ? 1 : 0);
  int y = (face.top + face.bottom - size.cy) / 2 + (s.pushed ? 1 : 0);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawLabel(dc, x, y, label);
  if (s.focused) {
    RECT inside{face.left + 2, face.top + 2, face.right - 2, face.bottom - 2};
    DrawFocusAround(dc, x, y, size, inside);
  }
}

void PaintCheckOrRadio(HWND hwnd, HDC dc, const ButtonState& s, const RECT& client, bool radio) {
  HBRUSH background = PrepareColors(hwnd, dc, WM_CTLCOLORBTN, COLOR_WINDOW);
  FillRect(dc, &client, background);
  int mark = radio ? kRadioSize : kCheckBoxSize;
  bool leftText = (StyleOf(hwnd) & BS_LEFTTEXT) != 0;
  int markX = leftText ? client.right - mark : client.left;
  int markY = (client.top + client.bottom - mark) / 2;
  if (radio) {
    DrawRadioCircle(dc, markX, markY, s.check == BST_CHECKED, s.pushed);
  } else {
    DrawCheckSquare(dc, markX, markY, s.check, s.pushed);
  }
  LabelText label = ParseLabel(WindowTextOf(hwnd));
  SIZE size = MeasureLabel(dc, label);
  int x = leftText ? client.left : client.left + mark + 4;
  int y = (client.top + client.bottom - size.cy) / 2;
  SetBkMode(dc, TRANSPARENT);
  if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  DrawLabel(dc, x, y, label);
  if (s.focused) DrawFocusAround(dc, x, y, size, client);
}

void PaintGroupBox(HWND hwnd, HDC dc, const RECT& client) {
  HBRUSH background = PrepareColors(hwnd, dc, WM_CTLCOLORBTN, COLOR_WINDOW);
  FillRect(dc, &client, background);
  LabelText label = ParseLabel(WindowTextOf(hwnd));
  SIZE size = MeasureLabel(dc, label);
  RECT frame{client.left, client.top + size.cy / 2, client.right, client.bottom};
  FrameColor(dc, frame, GetSysColor(COLOR_WINDOWFRAME));
  if (!label.shown.empty()) {
    // The text interrupts the top line, one character in from the left.
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    int x = client.left + tm.tmAveCharWidth;
    RECT gap{x - 2, client.top, x + size.cx + 2, client.top + size.cy};
    FillRect(dc, &gap, background);
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawLabel(dc, x, client.top, label);
  }
}

void PaintOwnerDraw(HWND hwnd, HDC dc, const ButtonState& s, const RECT& client) {
  // A parent that draws nothing (the invisible Cancel button) leaves the dialog face.
  HBRUSH background = PrepareColors(hwnd, dc, WM_CTLCOLORBTN, COLOR_WINDOW);
  FillRect(dc, &client, background);
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = static_cast<UINT>(ControlId(hwnd));
  dis.itemID = 0;
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = (s.pushed ? ODS_SELECTED : 0) | (s.focused ? ODS_FOCUS : 0) |
                  (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
  dis.hwndItem = hwnd;
  dis.hDC = dc;
  dis.rcItem = client;
  HWND parent = GetParent(hwnd);
  if (parent) SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void Paint(HWND hwnd, ButtonState& s) {
  PaintSession paint(hwnd, s.font);
  if (!paint) return;
  HDC dc = paint.Dc();
  const RECT& client = paint.Client();
  int type = TypeOf(hwnd);
  if (type == BS_OWNERDRAW) {
    PaintOwnerDraw(hwnd, dc, s, client);
  } else if (type == BS_GROUPBOX) {
    PaintGroupBox(hwnd, dc, client);
  } else if (IsCheckType(type) || IsRadioType(type)) {
    PaintCheckOrRadio(hwnd, dc, s, client, IsRadioType(type));
  } else {
    PaintPush(hwnd, dc, s, client);
  }
}

LRESULT DialogCode(HWND hwnd) {
  int type = TypeOf(hwnd);
  if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
  if (IsPushType(type)) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  if (IsRadioType(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
  if (type == BS_GROUPBOX) return DLGC_STATIC;
  return DLGC_BUTTON;
}

void EndMouseTracking(HWND hwnd, ButtonState& s) {
  if (!s.mouseTracking) return;
  s.mouseTracking = false;
  if (GetCapture() == hwnd) ReleaseCapture();
}

}  // namespace

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    AttachState<ButtonState>(hwnd);
    if ((StyleOf(hwnd) & BS_TYPEMASK) == BS_GROUPBOX) {
      SetWindowLong(hwnd, GWL_EXSTYLE, GetWindowLong(hwnd, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  ButtonState* s = StateOf<ButtonState>(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wParam, lParam);
  int type = TypeOf(hwnd);
  switch (msg) {
    case WM_NCDESTROY:
      DetachState<ButtonState>(hwnd);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_NCHITTEST:
      if (type == BS_GROUPBOX) return HTTRANSPARENT;
      break;
    case WM_GETDLGCODE:
      return DialogCode(hwnd);
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting covers the whole client area
    case WM_SETTEXT: {
      LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
      Redraw(hwnd);
      return r;
    }
    case WM_ENABLE:
      Redraw(hwnd);
      return 0;
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) Redraw(hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->font);
    case WM_SETFOCUS:
      s->focused = true;
      Redraw(hwnd);
      return 0;
    case WM_KILLFOCUS:
      s->focused = false;
      if (s->spaceDown) {
        s->spaceDown = false;
        s->pushed = false;
      }
      EndMouseTracking(hwnd, *s);
      s->pushed = false;
      Redraw(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (type == BS_GROUPBOX) return 0;
      if (GetFocus() != hwnd) SetFocus(hwnd);
      SetCapture(hwnd);
      s->mouseTracking = true;
      SetPushed(hwnd, *s, true);
      return 0;
    case WM_MOUSEMOVE:
      if (s->mouseTracking) SetPushed(hwnd, *s, PointInClient(hwnd, lParam));
      return 0;
    case WM_LBUTTONUP:
      if (s->mouseTracking) {
        bool inside = PointInClient(hwnd, lParam);
        EndMouseTracking(hwnd, *s);
        SetPushed(hwnd, *s, false);
        if (inside) Clicked(hwnd, *s);
      }
      return 0;
    case WM_CANCELMODE:
      EndMouseTracking(hwnd, *s);
      SetPushed(hwnd, *s, false);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && type != BS_GROUPBOX && !s->spaceDown) {
        s->spaceDown = true;
        SetPushed(hwnd, *s, true);
        return 0;
      }
      break;
    case WM_KEYUP:
      if (wParam == VK_SPACE && s->spaceDown) {
        s->spaceDown = false;
        SetPushed(hwnd, *s, false);
        Clicked(hwnd, *s);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == ' ') return 0;  // the key itself presses the button
      break;
    case BM_GETCHECK:
      return s->check;
    case BM_SETCHECK:
      if (IsCheckType(type) || IsRadioType(type)) {
        int check = static_cast<int>(wParam);
        if (check < 0 || check > 2) check = BST_CHECKED;
        SetCheck(hwnd, *s, check);
      }
      return 0;
    case BM_GETSTATE:
      return s->check | (s->pushed ? BST_PUSHED : 0) | (s->focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
      SetPushed(hwnd, *s, wParam != 0);
      return 0;
    case BM_SETSTYLE: {
      DWORD style = StyleOf(hwnd);
      style =
          (style & ~static_cast<DWORD>(BS_TYPEMASK)) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
      SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style));
      if (LOWORD(lParam)) Redraw(hwnd);
      return 0;
    }
    case BM_CLICK:
      if (type == BS_GROUPBOX || !IsWindowEnabled(hwnd)) return 0;
      Clicked(hwnd, *s);
      return 0;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace win::ctl
