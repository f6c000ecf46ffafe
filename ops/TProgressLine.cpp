#include "ops/TProgressLine.h"

#include <string>

#include "platform/win/base/Sjis.h"

namespace {

constexpr DWORD kQuarterMs = 250;
// Draws at once in a quarter second: the first changes of a run show as they come.
constexpr int kDrawsAtOnce = 3;
constexpr UINT kDrawTimer = 1;

}  // namespace

NUVW_RESPONSE_TABLE(TProgressLine, TWindow)
ON_MESSAGE(WM_TIMER, WMTimer);
NUVW_END_RESPONSE_TABLE;

TProgressLine::TProgressLine(TWindow* parent, LPCSTR label, int x, int y, int w, int h)
    : TWindow(parent, "") {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_BORDER;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  lstrcpyn(m_label, label ? label : "", sizeof m_label);
  lstrcpyn(m_text, m_label, sizeof m_text);
}

void TProgressLine::GetWindowClass(WNDCLASS& wc) {
  TWindow::GetWindowClass(wc);
  wc.style |= CS_NOCLOSE;
}

void TProgressLine::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  Draw(dc);
}

void TProgressLine::SetValue(LPCSTR value) {
  // A label of 19 bytes and a value of a 100-byte text buffer always fit.
  std::string text = std::string(m_label) + (value ? value : "");
  lstrcpyn(m_text, text.c_str(), sizeof m_text);
  DrawSoon();
}

void TProgressLine::DrawSoon() {
  if (!HWindow || m_drawDue) return;
  DWORD now = GetTickCount();
  if (now - m_quarterStart >= kQuarterMs) {
    m_quarterStart = now;
    m_drawsInQuarter = 0;
  }
  if (m_drawsInQuarter < kDrawsAtOnce) {
    ++m_drawsInQuarter;
    Redraw();
    return;
  }
  // Drawn often enough: what the value is by the quarter's end is drawn then.
  if (SetTimer(HWindow, kDrawTimer, kQuarterMs - (now - m_quarterStart), nullptr) != 0)
    m_drawDue = true;
  else
    Redraw();
}

void TProgressLine::WMTimer(TMessage&) {
  KillTimer(HWindow, kDrawTimer);
  m_drawDue = false;
  m_quarterStart = GetTickCount();
  m_drawsInQuarter = 1;
  Redraw();
}

void TProgressLine::Redraw() {
  if (!HWindow) return;
  InvalidateRect(HWindow, nullptr, FALSE);
  HDC dc = GetDC(HWindow);
  Draw(dc);
  ReleaseDC(HWindow, dc);
}

void TProgressLine::Draw(HDC dc) {
  RECT r;
  GetClientRect(HWindow, &r);
  HGDIOBJ oldFont = m_font ? SelectObject(dc, m_font) : nullptr;
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
  Rectangle(dc, 0, 0, r.right - 2, r.bottom - 2);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TextOut(dc, 1, 2, m_text, lstrlen(m_text));
  DrawAfterText(dc, r);
  SelectObject(dc, oldBrush);
  if (oldFont) SelectObject(dc, oldFont);
}
