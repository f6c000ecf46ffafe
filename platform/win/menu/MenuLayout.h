// Where the items of a menu bar and of a popup menu lie, and how they are drawn.
#pragma once

#include <vector>

#include "platform/win/menu/WinMenu.h"

namespace win::menu {

// A DC for measuring menu texts in the system font; the caller deletes it.
HDC CreateMenuMeasureDC();

// Bar items laid out in rows for a bar `width` pixels wide; rectangles are relative to the
// bar's top left corner.
struct BarLayout {
  std::vector<RECT> items;
  int height = 0;
};
BarLayout LayoutBar(HDC dc, HMENU menu, int width);
void PaintBar(HDC dc, HMENU menu, const RECT& bar);
// The bar item under `pt` (bar-relative), or -1.
int BarItemAt(const BarLayout& layout, POINT pt);

// Popup items stacked in one column inside a 1-pixel frame; rectangles relative to the popup.
struct PopupLayout {
  std::vector<RECT> items;
  SIZE size{0, 0};
  int accelX = 0;  // where the texts after a tab start
};
PopupLayout LayoutPopup(HDC dc, HMENU menu);
void PaintPopup(HDC dc, HMENU menu, const PopupLayout& layout, int selected);
int PopupItemAt(const PopupLayout& layout, POINT pt);

}  // namespace win::menu
