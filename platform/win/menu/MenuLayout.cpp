#include "platform/win/menu/MenuLayout.h"

#include <algorithm>
#include <string>

#include "platform/win/base/Sjis.h"
#include "platform/win/controls/MnemonicText.h"
#include "platform/win/menu/MenuStore.h"

namespace win::menu {
namespace {

constexpr int kBarItemPad = 8;        // blank on each side of a bar item's text
constexpr int kPopupCheckWidth = 16;  // the check mark column
constexpr int kPopupRightPad = 16;    // room for a popup's arrow
constexpr int kAccelGap = 16;
constexpr int kSeparatorHeight = 8;

int RowHeight(HDC dc) {
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  return tm.tmHeight + 2;
}

// A label and the key name after its tab.
void SplitAtTab(const std::string& text, std::string& label, std::string& accel) {
  size_t tab = FindByte(text, '\t');
  if (tab == std::string::npos) {
    label = text;
    accel.clear();
  } else {
    label = text.substr(0, tab);
    accel = text.substr(tab + 1);
  }
}

int TextWidth(HDC dc, const std::string& s) {
  SIZE size{0, 0};
  GetTextExtentPoint(dc, s.c_str(), static_cast<int>(s.size()), &size);
  return size.cx;
}

void DrawCheckMark(HDC dc, int x, int midY, COLORREF color) {
  // A small tick, two pixels thick.
  static constexpr POINT kTick[] = {{0, 2}, {2, 4}, {7, -1}};
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ old = SelectObject(dc, pen);
  for (int dy = 0; dy < 2; ++dy) {
    MoveTo(dc, x + kTick[0].x, midY + kTick[0].y + dy);
    LineTo(dc, x + kTick[1].x, midY + kTick[1].y + dy);
    LineTo(dc, x + kTick[2].x, midY + kTick[2].y + dy);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawSubmenuArrow(HDC dc, int x, int midY, COLORREF color) {
  for (int i = 0; i < 4; ++i) {
    RECT r{x + i, midY - 3 + i, x + i + 1, midY + 4 - i};
    HBRUSH b = CreateSolidBrush(color);
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
}

}  // namespace

HDC CreateMenuMeasureDC() {
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc) SelectObject(dc, GetStockObject(SYSTEM_FONT));
  return dc;
}

BarLayout LayoutBar(HDC dc, HMENU menu, int width) {
  BarLayout layout;
  MenuData* data = FindMenuData(menu);
  int rowH = GetSystemMetrics(SM_CYMENU);
  if (rowH <= 0) rowH = RowHeight(dc);
  if (data == nullptr) return layout;
  int x = 0;
  int y = 0;
  int helpIndex = -1;
  for (size_t i = 0; i < data->items.size(); ++i) {
    const MenuItem& item = data->items[i];
    std::string label, accel;
    SplitAtTab(item.text, label, accel);
    int w = TextWidth(dc, ParseLabel(label).shown) + 2 * kBarItemPad;
    if ((x > 0 && x + w > width) || (item.flags & MF_MENUBARBREAK)) {
      x = 0;
      y += rowH;
    }
    layout.items.push_back({x, y, x + w, y + rowH});
    if ((item.flags & MF_HELP) && helpIndex < 0) helpIndex = static_cast<int>(i);
    x += w;
  }
  // Items from the first HELP item on sit at the right end of their row.
  if (helpIndex >= 0) {
    int rowTop = layout.items[static_cast<size_t>(helpIndex)].top;
    int last = static_cast<int>(layout.items.size()) - 1;
    int shift = width - layout.items[static_cast<size_t>(last)].right;
    for (int i = helpIndex; i <= last && shift > 0; ++i)
      if (layout.items[static_cast<size_t>(i)].top == rowTop)
        OffsetRect(&layout.items[static_cast<size_t>(i)], shift, 0);
  }
  layout.height = data->items.empty() ? rowH : y + rowH;
  return layout;
}

int BarItemAt(const BarLayout& layout, POINT pt) {
  for (size_t i = 0; i < layout.items.size(); ++i)
    if (PtInRect(&layout.items[i], pt)) return static_cast<int>(i);
  return -1;
}

void PaintBar(HDC dc, HMENU menu, const RECT& bar) {
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  BarLayout layout = LayoutBar(dc, menu, bar.right - bar.left);
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_MENU));
  FillRect(dc, &bar, face);
  DeleteObject(face);
  // The line under the bar.
  RECT line{bar.left, bar.bottom - 1, bar.right, bar.bottom};
  HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
  FillRect(dc, &line, frame);
  DeleteObject(frame);
  MenuData* data = FindMenuData(menu);
  if (data == nullptr) return;
  SetBkMode(dc, TRANSPARENT);
  for (size_t i = 0; i < data->items.size(); ++i) {
    const MenuItem& item = data->items[i];
    RECT r = layout.items[i];
    OffsetRect(&r, bar.left, bar.top);
    if (r.bottom > bar.bottom - 1) r.bottom = bar.bottom - 1;
    bool hilite = (item.flags & MF_HILITE) != 0;
    if (hilite) {
      HBRUSH h = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
      FillRect(dc, &r, h);
      DeleteObject(h);
    }
    SetTextColor(dc, GetSysColor(!item.IsEnabled() ? COLOR_GRAYTEXT
                                 : hilite          ? COLOR_HIGHLIGHTTEXT
                                                   : COLOR_MENUTEXT));
    std::string label, accel;
    SplitAtTab(item.text, label, accel);
    DrawLabel(dc, r.left + kBarItemPad, r.top + 1, ParseLabel(label));
  }
}

PopupLayout LayoutPopup(HDC dc, HMENU menu) {
  PopupLayout layout;
  MenuData* data = FindMenuData(menu);
  if (data == nullptr) return layout;
  int rowH = RowHeight(dc);
  int labelW = 0;
  int accelW = 0;
  for (const MenuItem& item : data->items) {
    std::string label, accel;
    SplitAtTab(item.text, label, accel);
    labelW = std::max(labelW, TextWidth(dc, ParseLabel(label).shown));
    if (!accel.empty()) accelW = std::max(accelW, TextWidth(dc, accel));
  }
  int width =
      1 + kPopupCheckWidth + labelW + (accelW ? kAccelGap + accelW : 0) + kPopupRightPad + 1;
  layout.accelX = 1 + kPopupCheckWidth + labelW + kAccelGap;
  int y = 1;
  for (const MenuItem& item : data->items) {
    int h = item.IsSeparator() ? kSeparatorHeight : rowH;
    layout.items.push_back({1, y, width - 1, y + h});
    y += h;
  }
  layout.size = {width, y + 1};
  return layout;
}

int PopupItemAt(const PopupLayout& layout, POINT pt) {
  for (size_t i = 0; i < layout.items.size(); ++i)
    if (PtInRect(&layout.items[i], pt)) return static_cast<int>(i);
  return -1;
}

void PaintPopup(HDC dc, HMENU menu, const PopupLayout& layout, int selected) {
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  RECT all{0, 0, layout.size.cx, layout.size.cy};
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_MENU));
  FillRect(dc, &all, face);
  DeleteObject(face);
  HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
  FrameRect(dc, &all, frame);
  DeleteObject(frame);
  MenuData* data = FindMenuData(menu);
  if (data == nullptr) return;
  SetBkMode(dc, TRANSPARENT);
  for (size_t i = 0; i < data->items.size() && i < layout.items.size(); ++i) {
    const MenuItem& item = data->items[i];
    const RECT& r = layout.items[i];
    if (item.IsSeparator()) {
      int midY = (r.top + r.bottom) / 2;
      RECT line{r.left, midY, r.right, midY + 1};
      HBRUSH b = CreateSolidBrush(GetSysColor(COLOR_MENUTEXT));
      FillRect(dc, &line, b);
      DeleteObject(b);
      continue;
    }
    bool hilite = static_cast<int>(i) == selected;
    if (hilite) {
      HBRUSH h = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
      FillRect(dc, &r, h);
      DeleteObject(h);
    }
    COLORREF color = GetSysColor(!item.IsEnabled() ? COLOR_GRAYTEXT
                                 : hilite          ? COLOR_HIGHLIGHTTEXT
                                                   : COLOR_MENUTEXT);
    SetTextColor(dc, color);
    int midY = (r.top + r.bottom) / 2;
    if (item.flags & MF_CHECKED) DrawCheckMark(dc, r.left + 4, midY - 1, color);
    std::string label, accel;
    SplitAtTab(item.text, label, accel);
    DrawLabel(dc, r.left + kPopupCheckWidth, r.top + 1, ParseLabel(label));
    if (!accel.empty())
      TextOut(dc, layout.accelX, r.top + 1, accel.c_str(), static_cast<int>(accel.size()));
    if (item.IsPopup()) DrawSubmenuArrow(dc, r.right - 10, midY, color);
  }
}

}  // namespace win::menu
