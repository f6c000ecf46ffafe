// "STATIC": text labels (left, centred, right; wrapped when too long for one line) and
// rectangles or frames in the window-frame, shadow or window colours.
#include <string>

#include "platform/win/controls/ControlPaint.h"
#include "platform/win/controls/ControlProcs.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/MnemonicText.h"
#include "platform/win/controls/PaintSession.h"

namespace win::ctl {

namespace {

struct StaticState {
  HFONT font = nullptr;
};

void PaintText(HWND hwnd, HDC dc, DWORD style, const RECT& client) {
  HBRUSH background = PrepareColors(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_WINDOW);
  FillRect(dc, &client, background);
  if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SetBkMode(dc, TRANSPARENT);
  std::string text = WindowTextOf(hwnd);
  LabelText label;
  if (style & SS_NOPREFIX) {
    label.shown = text;
  } else {
    label = ParseLabel(text);
  }
  DWORD type = style & SS_TYPEMASK;
  SIZE size = MeasureLabel(dc, label);
  bool oneLine =
      type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP || size.cx <= client.right - client.left;
  if (oneLine) {
    int x = client.left;
    if (type == SS_CENTER) x = (client.left + client.right - size.cx) / 2;
    if (type == SS_RIGHT) x = client.right - size.cx;
    DrawLabel(dc, x, client.top, label);
    return;
  }
  UINT format = DT_WORDBREAK | DT_NOPREFIX;
  if (type == SS_CENTER) format |= DT_CENTER;
  if (type == SS_RIGHT) format |= DT_RIGHT;
  RECT box = client;
  DrawText(dc, label.shown.data(), static_cast<int>(label.shown.size()), &box, format);
}

void PaintShape(HWND hwnd, HDC dc, DWORD type, const RECT& client) {
  int color = COLOR_WINDOWFRAME;
  if (type == SS_GRAYRECT || type == SS_GRAYFRAME) color = COLOR_BTNSHADOW;
  if (type == SS_WHITERECT || type == SS_WHITEFRAME) color = COLOR_WINDOW;
  bool frame = type == SS_BLACKFRAME || type == SS_GRAYFRAME || type == SS_WHITEFRAME;
  if (frame) {
    HBRUSH background = PrepareColors(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_WINDOW);
    FillRect(dc, &client, background);
    FrameColor(dc, client, GetSysColor(color));
  } else {
    FillSysColor(dc, client, color);
  }
}

void Paint(HWND hwnd, const StaticState& s) {
  PaintSession paint(hwnd, s.font);
  if (!paint) return;
  DWORD style = StyleOf(hwnd);
  DWORD type = style & SS_TYPEMASK;
  if (type >= SS_BLACKRECT && type <= SS_WHITEFRAME) {
    PaintShape(hwnd, paint.Dc(), type, paint.Client());
  } else if (type != SS_ICON) {
    PaintText(hwnd, paint.Dc(), style, paint.Client());
  }
}

}  // namespace

LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    AttachState<StaticState>(hwnd);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  StaticState* s = StateOf<StaticState>(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCDESTROY:
      DetachState<StaticState>(hwnd);
      break;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETTEXT: {
      LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return r;
    }
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->font);
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace win::ctl
