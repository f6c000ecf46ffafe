#include "platform/win/user/Painting.h"

#include <algorithm>
#include <vector>

#include "platform/win/user/MessageQueue.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/Window.h"
#include "platform/win/user/WindowClass.h"

namespace win {
namespace {

struct OpenDC {
  HDC dc = nullptr;
  HWND hwnd = nullptr;
  bool fromPaint = false;
};

std::vector<OpenDC> g_openDCs;

RECT ClientBox(const Window& w) {
  return {0, 0, w.ClientWidth(), w.ClientHeight()};
}

RECT ClientOnScreen(const Window& w) {
  POINT o = ClientOriginOnScreen(w);
  return {o.x, o.y, o.x + w.ClientWidth(), o.y + w.ClientHeight()};
}

HDC MakeClientDC(Window& w, const RECT& clip) {
  gdi::DcTarget target;
  target.surface = &w.surface;
  target.deviceOrigin = {w.clientInWindow.left, w.clientInWindow.top};
  target.clip = clip;
  target.sink = &w.runs;
  return gdi::CreateTargetDC(target);
}

HWND SearchPaint(HWND hwnd) {
  Window* w = FindWindowData(hwnd);
  if (!w || !w->Visible()) return nullptr;
  if (w->needsPaint) return hwnd;
  for (HWND child : w->children) {
    if (HWND found = SearchPaint(child)) return found;
  }
  return nullptr;
}

void ForgetOpenDC(HDC dc) {
  std::erase_if(g_openDCs, [&](const OpenDC& o) { return o.dc == dc; });
}

// The part of `u` left after removing `v`, when that part is a rectangle.
bool SubtractRect(RECT* u, const RECT& v) {
  bool coversX = v.left <= u->left && v.right >= u->right;
  bool coversY = v.top <= u->top && v.bottom >= u->bottom;
  if (coversX && coversY) {
    *u = {0, 0, 0, 0};
    return true;
  }
  if (coversX) {
    if (v.top <= u->top && v.bottom > u->top)
      u->top = v.bottom;
    else if (v.bottom >= u->bottom && v.top < u->bottom)
      u->bottom = v.top;
    return true;
  }
  if (coversY) {
    if (v.left <= u->left && v.right > u->left)
      u->left = v.right;
    else if (v.right >= u->right && v.left < u->right)
      u->right = v.left;
    return true;
  }
  return false;
}

}  // namespace

HWND FindWindowNeedingPaint(HWND filter) {
  if (filter) {
    Window* w = FindWindowData(filter);
    return w && w->needsPaint && IsShownChain(*w) ? filter : nullptr;
  }
  for (HWND top : TopLevelWindows()) {
    if (HWND found = SearchPaint(top)) return found;
  }
  return nullptr;
}

void InvalidateClientArea(Window& w, const RECT& area, bool erase) {
  RECT box = ClientBox(w);
  RECT r;
  if (!IntersectRect(&r, &area, &box)) return;
  if (!IsShownChain(w)) return;
  if (!w.needsPaint) {
    w.needsPaint = true;
    w.update = r;
    NotePaintPending(1);
  } else {
    UnionRect(&w.update, &w.update, &r);
  }
  w.eraseOnPaint = w.eraseOnPaint || erase;
}

void InvalidateTree(Window& w) {
  if (!w.Visible()) return;
  w.ncDirty = true;
  InvalidateClientArea(w, ClientBox(w), true);
  for (HWND child : w.children) {
    if (Window* c = FindWindowData(child)) InvalidateTree(*c);
  }
}

void ClearUpdate(Window& w) {
  if (w.needsPaint) NotePaintPending(-1);
  w.needsPaint = false;
  w.eraseOnPaint = false;
  w.update = {0, 0, 0, 0};
}

void ReleaseDCsOf(HWND hwnd) {
  for (const OpenDC& o : g_openDCs) {
    if (o.hwnd == hwnd) DeleteDC(o.dc);
  }
  std::erase_if(g_openDCs, [&](const OpenDC& o) { return o.hwnd == hwnd; });
}

void ResetPainting() {
  for (const OpenDC& o : g_openDCs) DeleteDC(o.dc);
  g_openDCs.clear();
}

}  // namespace win

using win::Window;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (!hwnd) {
    for (HWND top : win::TopLevelWindows()) {
      if (Window* w = win::FindWindowData(top)) win::InvalidateTree(*w);
    }
    return TRUE;
  }
  Window* w = win::FindWindowData(hwnd);
  if (!w) return FALSE;
  win::InvalidateClientArea(*w, rect ? *rect : win::ClientBox(*w), erase != 0);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return FALSE;
  if (!w->needsPaint) return TRUE;
  if (!rect) {
    win::ClearUpdate(*w);
    return TRUE;
  }
  win::SubtractRect(&w->update, *rect);
  if (IsRectEmpty(&w->update)) win::ClearUpdate(*w);
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = w->needsPaint ? w->update : RECT{0, 0, 0, 0};
  if (erase && w->needsPaint && w->eraseOnPaint) {
    HDC dc = GetDC(hwnd);
    if (!SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0)) {
      // left to be erased by BeginPaint's caller
    } else if ((w = win::FindWindowData(hwnd))) {
      w->eraseOnPaint = false;
    }
    ReleaseDC(hwnd, dc);
  }
  return w && w->needsPaint;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  Window* w = win::FindWindowData(hwnd);
  if (!w || !ps) return nullptr;
  *ps = PAINTSTRUCT{};
  RECT area = w->needsPaint ? w->update : RECT{0, 0, 0, 0};
  bool erase = w->needsPaint && w->eraseOnPaint;
  win::ClearUpdate(*w);
  w->runs.ForgetTouching(area);
  HDC dc = win::MakeClientDC(*w, area);
  if (!dc) return nullptr;
  win::g_openDCs.push_back({dc, hwnd, true});
  w->painting = true;
  ps->hdc = dc;
  ps->rcPaint = area;
  if (erase) {
    ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  }
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps || !ps->hdc) return FALSE;
  DeleteDC(ps->hdc);
  win::ForgetOpenDC(ps->hdc);
  Window* w = win::FindWindowData(hwnd);
  if (!w) return TRUE;
  w->painting = false;
  win::MarkScreenDirty(win::ClientOnScreen(*w), false);
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return FALSE;
  if (w->needsPaint && win::IsShownChain(*w)) SendMessage(hwnd, WM_PAINT, 0, 0);
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return nullptr;
  HDC dc = win::MakeClientDC(*w, win::ClientBox(*w));
  if (dc) win::g_openDCs.push_back({dc, hwnd, false});
  return dc;
}

HDC GetWindowDC(HWND hwnd) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return nullptr;
  gdi::DcTarget target;
  target.surface = &w->surface;
  target.clip = {0, 0, w->Width(), w->Height()};
  HDC dc = gdi::CreateTargetDC(target);
  if (dc) win::g_openDCs.push_back({dc, hwnd, false});
  return dc;
}

int ReleaseDC(HWND hwnd, HDC dc) {
  bool known = std::any_of(win::g_openDCs.begin(), win::g_openDCs.end(),
                           [&](const win::OpenDC& o) { return o.dc == dc && o.hwnd == hwnd; });
  if (!known) return 0;
  DeleteDC(dc);
  win::ForgetOpenDC(dc);
  if (Window* w = win::FindWindowData(hwnd)) {
    win::MarkScreenDirty(win::WindowRectOnScreen(*w), true);
  }
  return 1;
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return FALSE;
  RECT box = win::ClientBox(*w);
  RECT src = box;
  if (scroll) IntersectRect(&src, scroll, &box);
  RECT limit = src;
  if (clip) IntersectRect(&limit, clip, &box);
  if (IsRectEmpty(&limit)) return TRUE;

  // 1. Move the pixels that stay inside the limit.
  RECT dst = src;
  OffsetRect(&dst, dx, dy);
  RECT moved;
  if (IntersectRect(&moved, &dst, &limit)) {
    int width = moved.right - moved.left;
    int ox = w->clientInWindow.left;
    int oy = w->clientInWindow.top;
    std::vector<uint32_t> rows(static_cast<size_t>(width) * (moved.bottom - moved.top));
    for (int y = moved.top; y < moved.bottom; ++y) {
      const uint32_t* from = w->surface.row(y - dy + oy) + (moved.left - dx + ox);
      std::copy_n(from, width, rows.data() + static_cast<size_t>(y - moved.top) * width);
    }
    for (int y = moved.top; y < moved.bottom; ++y) {
      std::copy_n(rows.data() + static_cast<size_t>(y - moved.top) * width, width,
                  w->surface.row(y + oy) + moved.left + ox);
    }
  } else {
    moved = {0, 0, 0, 0};
  }

  // 2. The text runs move with their pixels.
  w->runs.Scroll(dx, dy, limit, moved);

  // 3. A pending update moves too; the strip left behind needs painting.
  if (w->needsPaint) OffsetRect(&w->update, dx, dy);
  RECT strip = limit;
  if (dx != 0 && dy != 0) {
    // both directions: repaint it all
  } else if (dy > 0) {
    strip.bottom = std::min(limit.bottom, limit.top + dy);
  } else if (dy < 0) {
    strip.top = std::max(limit.top, limit.bottom + dy);
  } else if (dx > 0) {
    strip.right = std::min(limit.right, limit.left + dx);
  } else if (dx < 0) {
    strip.left = std::max(limit.left, limit.right + dx);
  } else {
    strip = {0, 0, 0, 0};
  }
  win::InvalidateClientArea(*w, strip, true);

  // 4. Without a scroll rectangle the children move as well.
  if (!scroll && (dx || dy)) {
    std::vector<HWND> children = w->children;
    for (HWND c : children) {
      if (Window* cw = win::FindWindowData(c)) {
        SetWindowPos(c, nullptr, cw->rect.left + dx, cw->rect.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
    }
  }
  win::MarkScreenDirty(win::ClientOnScreen(*w), true);
  return TRUE;
}

BOOL LockWindowUpdate(HWND) {
  return TRUE;
}
