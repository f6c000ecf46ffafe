#include "platform/win/user/NonClient.h"

#include <algorithm>
#include <cstring>

#include "platform/win/gdi/DcTarget.h"
#include "platform/win/user/MenuBarHooks.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/ScrollBar.h"
#include "platform/win/user/SurfacePaint.h"
#include "platform/win/user/SystemColors.h"
#include "platform/win/user/Window.h"

namespace win {
namespace {

constexpr int kScrollSize = 17;        // SM_CXVSCROLL
constexpr int kCaptionBarHeight = 18;  // SM_CYCAPTION less the line under the bar
constexpr int kSysMenuWidth = 18;

MenuBarHooks g_menuHooks;

bool HasCaption(const Window& w) {
  return !w.isFrame && (w.style & WS_CAPTION) == WS_CAPTION;
}

bool HasDialogFrame(const Window& w) {
  if (w.exStyle & WS_EX_DLGMODALFRAME) return true;
  return (w.style & WS_DLGFRAME) && !(w.style & WS_BORDER);
}

int MenuHeight(const Window& w, int width) {
  if (w.IsChild() || !w.menu || !g_menuHooks.height) return 0;
  return std::max(0, g_menuHooks.height(w.hwnd, w.menu, width));
}

void DrawFrame(Window& w, int thickness) {
  RECT all{0, 0, w.Width(), w.Height()};
  uint32_t black = PixelOfSysColor(COLOR_WINDOWFRAME);
  FrameSurface(w.surface, all, black);
  if (thickness <= 1) return;
  bool active = CaptionActive(w);
  uint32_t band = HasDialogFrame(w) && !(w.style & WS_THICKFRAME)
                      ? PixelOfSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION)
                      : PixelOfSysColor(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
  for (int i = 1; i < thickness; ++i) {
    RECT r = all;
    InflateRect(&r, -i, -i);
    FrameSurface(w.surface, r, band);
  }
  if (w.style & WS_THICKFRAME) {
    RECT inner = all;
    InflateRect(&inner, -(thickness - 1), -(thickness - 1));
    FrameSurface(w.surface, inner, black);
  }
}

void DrawSysMenuBox(Window& w, const RECT& caption) {
  RECT box{caption.left, caption.top, caption.left + kSysMenuWidth, caption.bottom};
  FillSurface(w.surface, box, PixelOfSysColor(COLOR_BTNFACE));
  FillSurface(w.surface, {box.right - 1, box.top, box.right, box.bottom},
              PixelOfSysColor(COLOR_WINDOWFRAME));
  // The bar of the system menu box, with its shadow.
  int midY = (box.top + box.bottom) / 2;
  RECT bar{box.left + 3, midY - 1, box.right - 5, midY + 1};
  FillSurface(w.surface, {bar.left + 1, bar.top + 1, bar.right + 1, bar.bottom + 1},
              PixelOfSysColor(COLOR_BTNSHADOW));
  FillSurface(w.surface, bar, PixelOfSysColor(COLOR_BTNHIGHLIGHT));
  FrameSurface(w.surface, {bar.left - 1, bar.top - 1, bar.right + 1, bar.bottom + 1},
               PixelOfSysColor(COLOR_WINDOWFRAME));
}

void DrawCaption(Window& w, const RECT& caption) {
  bool active = CaptionActive(w);
  FillSurface(w.surface, caption,
              PixelOfSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  FillSurface(w.surface, {caption.left, caption.bottom, caption.right, caption.bottom + 1},
              PixelOfSysColor(COLOR_WINDOWFRAME));
  RECT textArea = caption;
  if (w.style & WS_SYSMENU) {
    DrawSysMenuBox(w, caption);
    textArea.left += kSysMenuWidth;
  }
  if (w.text.empty()) return;
  gdi::DcTarget target;
  target.surface = &w.surface;
  target.clip = textArea;
  HDC dc = gdi::CreateTargetDC(target);
  if (!dc) return;
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  int length = static_cast<int>(w.text.size());
  SIZE extent{0, 0};
  GetTextExtentPoint(dc, w.text.c_str(), length, &extent);
  int x = textArea.left + std::max<int>(0, (textArea.right - textArea.left - extent.cx) / 2);
  int y = textArea.top + (textArea.bottom - textArea.top - extent.cy) / 2;
  TextOut(dc, x, y, w.text.c_str(), length);
  DeleteDC(dc);
}

// Hands the window's text-run log what the menu bar draws, moved into client coordinates
// (the bar lies above the client area), so the screen dump lists the menu bar's items.
class MenuBarSink : public gdi::DrawSink {
 public:
  MenuBarSink(TextRunLog& log, POINT clientOrigin) : m_log(log), m_origin(clientOrigin) {}
  void TextRun(int x, int y, std::string_view sjis, const RECT& bounds) override {
    m_log.TextRun(x - m_origin.x, y - m_origin.y, sjis, Shifted(bounds));
  }
  void WideTextRun(int x, int y, std::string_view utf8, const RECT& bounds) override {
    m_log.WideTextRun(x - m_origin.x, y - m_origin.y, utf8, Shifted(bounds));
  }
  void Painted(const RECT& bounds) override { m_log.Painted(Shifted(bounds)); }
  RECT Shifted(RECT r) const {
    OffsetRect(&r, -m_origin.x, -m_origin.y);
    return r;
  }

 private:
  TextRunLog& m_log;
  POINT m_origin;
};

void DrawMenuBar(Window& w, const RECT& menu) {
  if (!g_menuHooks.paint) {
    FillSurface(w.surface, menu, PixelOfSysColor(COLOR_MENU));
    return;
  }
  MenuBarSink sink(w.runs, POINT{w.clientInWindow.left, w.clientInWindow.top});
  w.runs.Forget(sink.Shifted(menu));
  gdi::DcTarget target;
  target.surface = &w.surface;
  target.clip = menu;
  target.sink = &sink;
  HDC dc = gdi::CreateTargetDC(target);
  if (!dc) return;
  g_menuHooks.paint(w.hwnd, w.menu, dc, menu);
  DeleteDC(dc);
}

}  // namespace

int FrameThickness(const Window& w) {
  if (w.isFrame) return 0;
  if (w.style & WS_THICKFRAME) return 4;
  if (HasDialogFrame(w)) return 4;
  if (w.style & WS_BORDER) return 1;
  return 0;
}

NonClientLayout ComputeLayout(const Window& w) {
  NonClientLayout l;
  int width = w.Width();
  int height = w.Height();
  int b = FrameThickness(w);
  RECT inner{b, b, width - b, height - b};
  if (HasCaption(w)) {
    l.caption = {inner.left, inner.top, inner.right, inner.top + kCaptionBarHeight};
    inner.top += kCaptionBarHeight + 1;
  }
  if (int mh = MenuHeight(w, inner.right - inner.left)) {
    l.menu = {inner.left, inner.top, inner.right, inner.top + mh};
    inner.top += mh;
  }
  // A scroll bar's outer line lies on the window's border line, as the classic look has it.
  int overlap = b > 0 ? 1 : 0;
  RECT client = inner;
  bool v = (w.style & WS_VSCROLL) != 0;
  bool h = (w.style & WS_HSCROLL) != 0;
  if (v) client.right = inner.right + overlap - kScrollSize;
  if (h) client.bottom = inner.bottom + overlap - kScrollSize;
  if (v)
    l.vbar = {client.right, inner.top - overlap, inner.right + overlap,
              h ? client.bottom + 1 : inner.bottom + overlap};
  if (h)
    l.hbar = {inner.left - overlap, client.bottom, v ? client.right + 1 : inner.right + overlap,
              inner.bottom + overlap};
  if (v && h)
    l.corner = {client.right, client.bottom, inner.right + overlap, inner.bottom + overlap};
  client.right = std::max(client.left, client.right);
  client.bottom = std::max(client.top, client.bottom);
  l.client = client;
  return l;
}

RECT ComputeClientArea(const Window& w) {
  return ComputeLayout(w).client;
}

bool CaptionActive(const Window& w) {
  return GetActiveWindow() == w.hwnd;
}

int DefaultHitTest(const Window& w, POINT screenPt) {
  RECT r = WindowRectOnScreen(w);
  if (!PtInRect(&r, screenPt)) return HTNOWHERE;
  POINT pt{screenPt.x - r.left, screenPt.y - r.top};
  NonClientLayout l = ComputeLayout(w);
  if (PtInRect(&l.client, pt)) return HTCLIENT;
  if (PtInRect(&l.vbar, pt)) return HTVSCROLL;
  if (PtInRect(&l.hbar, pt)) return HTHSCROLL;
  if (PtInRect(&l.menu, pt)) return HTMENU;
  if (PtInRect(&l.caption, pt)) {
    bool onBox = (w.style & WS_SYSMENU) && pt.x < l.caption.left + kSysMenuWidth;
    return onBox ? HTSYSMENU : HTCAPTION;
  }
  return HTBORDER;
}

void DrawNonClient(Window& w) {
  w.ncDirty = false;
  if (w.surface.width == 0 || w.surface.height == 0) return;
  NonClientLayout l = ComputeLayout(w);
  int b = FrameThickness(w);
  if (b > 0) DrawFrame(w, b);
  if (!IsRectEmpty(&l.caption)) DrawCaption(w, l.caption);
  if (!IsRectEmpty(&l.menu)) DrawMenuBar(w, l.menu);
  if (!IsRectEmpty(&l.vbar)) DrawScrollBar(w, SB_VERT);
  if (!IsRectEmpty(&l.hbar)) DrawScrollBar(w, SB_HORZ);
  if (!IsRectEmpty(&l.corner)) {
    FillSurface(w.surface, l.corner, PixelOfSysColor(COLOR_BTNFACE));
    FrameSurface(w.surface, l.corner, PixelOfSysColor(COLOR_WINDOWFRAME));
  }
}

void SetMenuBarHooks(const MenuBarHooks& hooks) {
  g_menuHooks = hooks;
}
const MenuBarHooks& GetMenuBarHooks() {
  return g_menuHooks;
}

}  // namespace win

bool win::AttachMenu(HWND hwnd, HMENU menu) {
  Window* w = FindWindowData(hwnd);
  if (!w || w->IsChild()) return false;
  int oldW = w->ClientWidth();
  int oldH = w->ClientHeight();
  w->menu = menu;
  LayoutWindow(*w);
  MarkScreenDirty(WindowRectOnScreen(*w), false);
  if (w->ClientWidth() != oldW || w->ClientHeight() != oldH) {
    InvalidateRect(hwnd, nullptr, TRUE);
    SendMessage(
        hwnd, WM_SIZE, w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
        MAKELPARAM(static_cast<WORD>(w->ClientWidth()), static_cast<WORD>(w->ClientHeight())));
  }
  return true;
}

HMENU win::AttachedMenu(HWND hwnd) {
  Window* w = FindWindowData(hwnd);
  return w && !w->IsChild() ? w->menu : nullptr;
}

void win::RedrawNonClient(HWND hwnd) {
  Window* w = FindWindowData(hwnd);
  if (!w) return;
  w->ncDirty = true;
  MarkScreenDirty(WindowRectOnScreen(*w), true);
}
