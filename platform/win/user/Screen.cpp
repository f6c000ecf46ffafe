// The composed screen, presenting it, and the screen text dump.
#include <algorithm>
#include <string>

#include "platform/win/base/Cp932.h"
#include "platform/win/user/Backend.h"
#include "platform/win/user/NonClient.h"
#include "platform/win/user/Screen.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/SurfacePaint.h"
#include "platform/win/user/SystemColors.h"
#include "platform/win/user/Window.h"
#include "platform/win/user/WindowClass.h"

namespace win {
namespace {

constexpr uint32_t kPresentIntervalMs = 15;  // direct drawing shows at most this often

SIZE g_size{1024, 768};
gdi::Surface g_screen;
RECT g_dirty{0, 0, 0, 0};
uint32_t g_lastPresent = 0;
bool g_presentedOnce = false;

void EnsureScreen() {
  if (g_screen.width != g_size.cx || g_screen.height != g_size.cy) {
    g_screen.resize(g_size.cx, g_size.cy, PixelOfSysColor(COLOR_BACKGROUND));
  }
}

void BlitWindow(Window& w, const RECT& clip) {
  if (w.ncDirty) DrawNonClient(w);
  RECT r = WindowRectOnScreen(w);
  RECT part;
  if (!IntersectRect(&part, &r, &clip)) return;
  int width = part.right - part.left;
  for (int y = part.top; y < part.bottom; ++y) {
    const uint32_t* src = w.surface.row(y - r.top) + (part.left - r.left);
    std::copy_n(src, width, g_screen.row(y) + part.left);
  }
  // Children lie over their parent, inside its client area.
  POINT o = ClientOriginOnScreen(w);
  RECT client{o.x, o.y, o.x + w.ClientWidth(), o.y + w.ClientHeight()};
  RECT childClip;
  if (!IntersectRect(&childClip, &client, &part)) return;
  // A WS_EX_TRANSPARENT child (a group box) lies under its siblings, as if they were
  // painted after it.
  for (bool transparentPass : {true, false}) {
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
      Window* c = FindWindowData(*it);
      if (!c || ((c->exStyle & WS_EX_TRANSPARENT) != 0) != transparentPass) continue;
      if (c->Visible() && !c->minimized) BlitWindow(*c, childClip);
    }
  }
}

void ComposeArea(const RECT& area) {
  EnsureScreen();
  RECT screen{0, 0, g_size.cx, g_size.cy};
  RECT clip;
  if (!IntersectRect(&clip, &area, &screen)) return;
  FillSurface(g_screen, clip, PixelOfSysColor(COLOR_BACKGROUND));
  const std::vector<HWND>& tops = TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    Window* w = FindWindowData(*it);
    if (w && w->Visible() && !w->minimized) BlitWindow(*w, clip);
  }
}

// The dump's quoting: a backslash before every quote and backslash, control characters as
// escapes, so a caption or run holding a line end still makes one record of one line.
std::string QuotedUtf8(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::string Quoted(std::string_view sjis) {
  return QuotedUtf8(ToUtf8(sjis));
}

std::string CaptionOf(HWND hwnd) {
  int length = GetWindowTextLength(hwnd);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  int got = GetWindowText(hwnd, text.data(), length + 1);
  text.resize(static_cast<size_t>(std::max(0, got)));
  return text;
}

void DumpWindow(std::ostream& out, HWND hwnd) {
  Window* w = FindWindowData(hwnd);
  if (!w) return;
  RECT r = WindowRectOnScreen(*w);
  std::string caption = CaptionOf(hwnd);
  w = FindWindowData(hwnd);
  if (!w) return;
  out << "window hwnd=" << IndexFromHandle(hwnd)
      << " parent=" << (w->IsChild() ? IndexFromHandle(w->parent) : 0)
      << " class=" << Quoted(w->cls ? w->cls->name : std::string()) << " id=" << w->id
      << " rect=" << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom
      << " visible=" << (IsShownChain(*w) ? 1 : 0) << " caption=" << Quoted(caption) << '\n';
  for (const TextRun& run : w->runs.Runs()) {
    out << "  text " << run.x << ' ' << run.y << ' '
        << (run.wide ? QuotedUtf8(run.utf8) : Quoted(run.sjis)) << '\n';
  }
  for (HWND c : std::vector<HWND>(w->children)) DumpWindow(out, c);
}

}  // namespace

SIZE ScreenSizeNow() {
  return g_size;
}

uint32_t NowMs() {
  Backend* b = GetBackend();
  return b ? b->Now() : 0;
}

void MarkScreenDirty(const RECT& screenArea, bool urgent) {
  if (IsRectEmpty(&screenArea)) return;
  UnionRect(&g_dirty, &g_dirty, &screenArea);
  if (!urgent) return;
  uint32_t now = NowMs();
  if (!g_presentedOnce || now - g_lastPresent >= kPresentIntervalMs) FlushScreen();
}

void MarkWholeScreenDirty() {
  MarkScreenDirty({0, 0, g_size.cx, g_size.cy}, false);
}

void FlushScreen() {
  if (IsRectEmpty(&g_dirty)) return;
  RECT screen{0, 0, g_size.cx, g_size.cy};
  RECT area;
  bool any = IntersectRect(&area, &g_dirty, &screen);
  g_dirty = {0, 0, 0, 0};
  if (!any) return;
  ComposeArea(area);
  g_lastPresent = NowMs();
  g_presentedOnce = true;
  if (Backend* b = GetBackend()) b->Present(g_screen, area);
}

void ResetScreen() {
  g_dirty = {0, 0, 0, 0};
  g_presentedOnce = false;
  g_screen = gdi::Surface();
}

void SetScreenSize(int width, int height) {
  g_size = {std::max(0, width), std::max(0, height)};
  EnsureScreen();
  if (Window* d = FindWindowData(GetDesktopWindow())) {
    d->rect = {0, 0, g_size.cx, g_size.cy};
    LayoutWindow(*d);
  }
  MarkWholeScreenDirty();
}

const gdi::Surface& ComposeScreen() {
  ComposeArea({0, 0, g_size.cx, g_size.cy});
  return g_screen;
}

void WriteScreenDump(std::ostream& out) {
  for (HWND top : std::vector<HWND>(TopLevelWindows())) DumpWindow(out, top);
}

}  // namespace win
