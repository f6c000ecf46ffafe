#include "files/GreyBar.h"

HGDIOBJ BeginGreyBar(HDC dc, HWND hwnd, HFONT font) {
  RECT rc{};
  GetClientRect(hwnd, &rc);
  FillRect(dc, &rc, reinterpret_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
  HGDIOBJ oldFont =
      SelectObject(dc, font ? reinterpret_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return oldFont;
}
