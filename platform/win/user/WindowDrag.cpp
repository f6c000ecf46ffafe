#include "platform/win/user/WindowDrag.h"

#include "platform/win/user/Window.h"

namespace win {
namespace {

struct Drag {
  HWND hwnd = nullptr;
  POINT grab{0, 0};  // the mouse's offset from the window's top-left corner
};
Drag g_drag;

}  // namespace

void BeginCaptionDrag(HWND hwnd, POINT screenPt) {
  Window* w = FindWindowData(hwnd);
  if (!w || w->IsChild() || w->maximized) return;
  g_drag = {hwnd, {screenPt.x - w->rect.left, screenPt.y - w->rect.top}};
}

bool CaptionDragActive() {
  return g_drag.hwnd != nullptr;
}

bool CaptionDragMouse(UINT msg, POINT screenPt) {
  if (!g_drag.hwnd) return false;
  if (!IsWindow(g_drag.hwnd)) {
    g_drag = Drag{};
    return true;
  }
  if (msg == WM_MOUSEMOVE || msg == WM_LBUTTONUP) {
    SetWindowPos(g_drag.hwnd, nullptr, screenPt.x - g_drag.grab.x, screenPt.y - g_drag.grab.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (msg == WM_LBUTTONUP) g_drag = Drag{};
  return true;
}

void CancelCaptionDrag(HWND hwnd) {
  if (g_drag.hwnd == hwnd) g_drag = Drag{};
}

}  // namespace win
