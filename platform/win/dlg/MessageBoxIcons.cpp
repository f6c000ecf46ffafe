#include "platform/win/dlg/MessageBoxIcons.h"

#include <cmath>

#include "platform/win/dlg/WinDlg.h"
#include "platform/win/gdi/WinGdi.h"

namespace win::dlg {
namespace {

void Fill(HDC dc, int l, int t, int r, int b, COLORREF color) {
  RECT rc{l, t, r, b};
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rc, brush);
  DeleteObject(brush);
}

// A disc of radius `r` centred in the 32-pixel cell, with a one-pixel black rim.
void Disc(HDC dc, int x, int y, int r, COLORREF color) {
  const double c = 15.5;
  for (int row = 0; row < kMessageIconSize; ++row) {
    double dy = row - c;
    double outer = static_cast<double>(r) * r - dy * dy;
    if (outer < 0) continue;
    int half = static_cast<int>(std::floor(std::sqrt(outer) + 0.5));
    Fill(dc, x + 16 - half, y + row, x + 16 + half, y + row + 1, RGB(0, 0, 0));
    double inner = static_cast<double>(r - 1) * (r - 1) - dy * dy;
    if (inner < 0) continue;
    int h = static_cast<int>(std::floor(std::sqrt(inner) + 0.5));
    Fill(dc, x + 16 - h, y + row, x + 16 + h, y + row + 1, color);
  }
}

// A bold glyph of blocks: each string is a row of 8 cells, 3 pixels each.
void Glyph(HDC dc, int x, int y, const char* const rows[], int count, COLORREF color) {
  for (int r = 0; r < count; ++r)
    for (int c = 0; rows[r][c]; ++c)
      if (rows[r][c] == '#') Fill(dc, x + c * 3, y + r * 3, x + c * 3 + 3, y + r * 3 + 3, color);
}

constexpr const char* kExclamation[] = {"##", "##", "##", "##", "##", "  ", "##"};
constexpr const char* kQuestion[] = {" ### ", "#   #", "   # ", "  #  ", "  #  ", "     ", "  #  "};
constexpr const char* kInformation[] = {"##", "  ", "##", "##", "##", "##", "##"};
constexpr const char* kStop[] = {"#   #", " # # ", "  #  ", " # # ", "#   #"};

}  // namespace

void DrawMessageIcon(HDC dc, int x, int y, UINT icon) {
  switch (icon & MB_ICONMASK) {
    case MB_ICONSTOP:
      Disc(dc, x, y, 15, RGB(255, 0, 0));
      Glyph(dc, x + 9, y + 9, kStop, 5, RGB(255, 255, 255));
      break;
    case MB_ICONQUESTION:
      Disc(dc, x, y, 15, RGB(255, 255, 255));
      Glyph(dc, x + 9, y + 6, kQuestion, 7, RGB(0, 128, 0));
      break;
    case MB_ICONEXCLAMATION:
      Disc(dc, x, y, 15, RGB(255, 255, 0));
      Glyph(dc, x + 13, y + 6, kExclamation, 7, RGB(0, 0, 0));
      break;
    case MB_ICONINFORMATION:
      Disc(dc, x, y, 15, RGB(255, 255, 255));
      Glyph(dc, x + 13, y + 6, kInformation, 7, RGB(0, 0, 255));
      break;
    default:
      break;
  }
}

}  // namespace win::dlg
