#include "ops/TByteProgressLine.h"

#include "ops/ByteFigures.h"

namespace {

// The filled part: a light blue that black figures stay readable on.
constexpr COLORREF kBarColour = RGB(150, 190, 250);

}  // namespace

void TByteProgressLine::SetFigures(const ByteProgress::Figures& figures) {
  std::string text = ByteFiguresText(figures);
  std::optional<double> filled = FilledPart(figures);
  if (text == m_figures && filled == m_filled) return;
  m_figures = std::move(text);
  m_filled = filled;
  Redraw();
}

void TByteProgressLine::DrawAfterText(HDC dc, const RECT& client) {
  // The bar after the label: a white trough, filled as far as the bytes are done.
  int left = 1 + LOWORD(GetTextExtent(dc, Text(), lstrlen(Text()))) + 4;
  RECT bar{left, 1, client.right - 5, client.bottom - 3};
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
  SelectObject(dc, oldBrush);
  if (m_filled && bar.right - bar.left > 2) {
    RECT fill{bar.left + 1, bar.top + 1,
              bar.left + 1 + static_cast<int>(*m_filled * (bar.right - bar.left - 2)),
              bar.bottom - 1};
    HBRUSH brush = CreateSolidBrush(kBarColour);
    FillRect(dc, &fill, brush);
    DeleteObject(brush);
  }
  TextOut(dc, bar.left + 4, 2, m_figures.c_str(), static_cast<int>(m_figures.size()));
}
