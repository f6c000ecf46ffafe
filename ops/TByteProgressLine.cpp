#include "ops/TByteProgressLine.h"

#include "ops/ByteFigures.h"

namespace {

// The filled part: a light blue that black figures stay readable on.
constexpr COLORREF kBarColour = RGB(150, 190, 250);

}  // namespace

TByteProgressLine::TByteProgressLine(TWindow* parent, LPCSTR label, int x, int y, int w, int h)
    : TWindow(parent, ""), m_label(label ? label : "") {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_BORDER;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
}

void TByteProgressLine::GetWindowClass(WNDCLASS& wc) {
  TWindow::GetWindowClass(wc);
  wc.style |= CS_NOCLOSE;
}

void TByteProgressLine::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  Draw(dc);
}

void TByteProgressLine::SetFigures(const ByteProgress::Figures& figures) {
  std::string text = ByteFiguresText(figures);
  std::optional<double> filled = FilledPart(figures);
  if (text == m_figures && filled == m_filled) return;
  m_figures = std::move(text);
  m_filled = filled;
  if (!HWindow) return;
  InvalidateRect(HWindow, nullptr, FALSE);
  HDC dc = GetDC(HWindow);
  Draw(dc);
  ReleaseDC(HWindow, dc);
}

void TByteProgressLine::Draw(HDC dc) {
  RECT r;
  GetClientRect(HWindow, &r);
  HGDIOBJ oldFont = m_font ? SelectObject(dc, m_font) : nullptr;
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
  Rectangle(dc, 0, 0, r.right - 2, r.bottom - 2);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TextOut(dc, 1, 2, m_label.c_str(), static_cast<int>(m_label.size()));
  // The bar after the label: a white trough, filled as far as the bytes are done.
  int left = 1 + LOWORD(GetTextExtent(dc, m_label.c_str(), static_cast<int>(m_label.size()))) + 4;
  RECT bar{left, 1, r.right - 5, r.bottom - 3};
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
  if (m_filled && bar.right - bar.left > 2) {
    RECT fill{bar.left + 1, bar.top + 1,
              bar.left + 1 + static_cast<int>(*m_filled * (bar.right - bar.left - 2)),
              bar.bottom - 1};
    HBRUSH brush = CreateSolidBrush(kBarColour);
    FillRect(dc, &fill, brush);
    DeleteObject(brush);
  }
  TextOut(dc, bar.left + 4, 2, m_figures.c_str(), static_cast<int>(m_figures.size()));
  SelectObject(dc, oldBrush);
  if (oldFont) SelectObject(dc, oldFont);
}
