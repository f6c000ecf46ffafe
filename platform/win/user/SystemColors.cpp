#include "platform/win/user/SystemColors.h"

#include <array>

#include "platform/win/gdi/Surface.h"
#include "platform/win/user/Painting.h"
#include "platform/win/user/WinUser.h"
#include "platform/win/user/Window.h"

namespace win {
namespace {

// The classic default colour scheme.
constexpr std::array<COLORREF, COLOR_COUNT> kDefaults = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(192, 192, 192),  // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_INACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(255, 255, 255),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
};

std::array<COLORREF, COLOR_COUNT> g_colors = kDefaults;
std::array<HBRUSH, COLOR_COUNT> g_brushes{};

bool ValidIndex(int index) {
  return index >= 0 && index < COLOR_COUNT;
}

void FreeBrush(int index) {
  if (g_brushes[index]) DeleteObject(reinterpret_cast<HGDIOBJ>(g_brushes[index]));
  g_brushes[index] = nullptr;
}

}  // namespace

uint32_t PixelOfSysColor(int index) {
  return gdi::PixelFromColorRef(ValidIndex(index) ? g_colors[index] : 0);
}

void ResetSystemColors() {
  for (int i = 0; i < COLOR_COUNT; ++i) FreeBrush(i);
  g_colors = kDefaults;
}

}  // namespace win

COLORREF GetSysColor(int index) {
  return win::ValidIndex(index) ? win::g_colors[index] : 0;
}

void SetSysColors(int count, const int* indexes, const COLORREF* colors) {
  if (count <= 0 || !indexes || !colors) return;
  for (int i = 0; i < count; ++i) {
    if (!win::ValidIndex(indexes[i])) continue;
    win::g_colors[indexes[i]] = colors[i];
    win::FreeBrush(indexes[i]);
  }
  // A copy: a window may be created or destroyed while it handles the message.
  std::vector<HWND> tops = win::TopLevelWindows();
  for (HWND h : tops) {
    if (!IsWindow(h)) continue;
    SendMessage(h, WM_SYSCOLORCHANGE, 0, 0);
    if (win::Window* w = win::FindWindowData(h)) win::InvalidateTree(*w);
  }
}

HBRUSH GetSysColorBrush(int index) {
  if (!win::ValidIndex(index)) return nullptr;
  if (!win::g_brushes[index]) win::g_brushes[index] = CreateSolidBrush(win::g_colors[index]);
  return win::g_brushes[index];
}
