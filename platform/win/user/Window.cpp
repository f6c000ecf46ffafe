#include "platform/win/user/Window.h"

#include <algorithm>

#include "platform/win/user/NonClient.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/SystemColors.h"

namespace win {
namespace {

std::vector<std::unique_ptr<Window>>& Table() {
  static std::vector<std::unique_ptr<Window>> table(1);  // slot 0: never a handle
  return table;
}

}  // namespace

Window* FindWindowData(HWND hwnd) {
  uint32_t index = IndexFromHandle(hwnd);
  auto& table = Table();
  if (index == 0 || index >= table.size()) return nullptr;
  return table[index].get();
}

HWND AllocateWindow(std::unique_ptr<Window> w) {
  auto& table = Table();
  HWND hwnd = HandleFromIndex<HWND>(static_cast<uint32_t>(table.size()));
  w->hwnd = hwnd;
  table.push_back(std::move(w));
  return hwnd;
}

void FreeWindow(HWND hwnd) {
  uint32_t index = IndexFromHandle(hwnd);
  auto& table = Table();
  if (index > 0 && index < table.size()) table[index].reset();
}

void ForEachWindow(void (*fn)(Window&, void*), void* context) {
  auto& table = Table();
  for (size_t i = 1; i < table.size(); ++i) {
    if (table[i]) fn(*table[i], context);
  }
}

void ResetWindowTable() {
  Table().clear();
  Table().resize(1);
  TopLevelWindows().clear();
}

std::vector<HWND>& TopLevelWindows() {
  static std::vector<HWND> list;
  return list;
}

POINT ClientOriginOnScreen(const Window& w) {
  RECT r = WindowRectOnScreen(w);
  return {r.left + w.clientInWindow.left, r.top + w.clientInWindow.top};
}

RECT WindowRectOnScreen(const Window& w) {
  RECT r = w.rect;
  if (w.IsChild()) {
    if (const Window* p = FindWindowData(w.parent)) {
      POINT o = ClientOriginOnScreen(*p);
      OffsetRect(&r, o.x, o.y);
    }
  }
  return r;
}

bool IsShownChain(const Window& w) {
  const Window* cur = &w;
  while (cur) {
    if (!cur->Visible()) return false;
    if (!cur->IsChild()) return true;
    cur = FindWindowData(cur->parent);
  }
  return false;
}

HWND FrameWindow() {
  for (HWND h : TopLevelWindows()) {
    Window* w = FindWindowData(h);
    if (w && w->isFrame) return h;
  }
  return nullptr;
}

void SetSizeState(Window& w, bool minimized, bool maximized) {
  if (!w.minimized && !w.maximized && (minimized || maximized)) w.normalRect = w.rect;
  w.minimized = minimized;
  w.maximized = maximized;
  w.style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
  if (minimized) w.style |= WS_MINIMIZE;
  if (maximized) w.style |= WS_MAXIMIZE;
}

RECT BoundedWindowRect(bool child, long long x, long long y, long long width, long long height) {
  const long long left = std::clamp(x, -kLargestCoordinate - 1, kLargestCoordinate);
  const long long top = std::clamp(y, -kLargestCoordinate - 1, kLargestCoordinate);
  long long maxW = kLargestCoordinate, maxH = kLargestCoordinate;
  if (!child) {
    SIZE screen = ScreenSizeNow();
    maxW = std::clamp<long long>(screen.cx, 1, kLargestCoordinate);
    maxH = std::clamp<long long>(screen.cy, 1, kLargestCoordinate);
  }
  const long long w = std::clamp(width, 0LL, maxW), h = std::clamp(height, 0LL, maxH);
  return RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(left + w),
              static_cast<LONG>(top + h)};
}

void LayoutWindow(Window& w) {
  int width = std::max(0, w.Width());
  int height = std::max(0, w.Height());
  if (w.surface.width != width || w.surface.height != height) {
    gdi::Surface fresh(width, height, PixelOfSysColor(COLOR_WINDOW));
    int copyW = std::min(width, w.surface.width);
    int copyH = std::min(height, w.surface.height);
    for (int y = 0; y < copyH; ++y) {
      std::copy_n(w.surface.row(y), copyW, fresh.row(y));
    }
    w.surface = std::move(fresh);
  }
  w.clientInWindow = ComputeClientArea(w);
  w.ncDirty = true;
}

}  // namespace win
