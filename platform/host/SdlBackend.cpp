#include "platform/host/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/host/ChangeDelivery.h"
#include "platform/host/DisplayScale.h"
#include "platform/host/FileUriList.h"
#include "platform/host/ForeignDropTarget.h"
#include "platform/host/SdlChangeWaker.h"
#include "platform/host/SdlKeys.h"
#include "platform/host/SdlSoundPlayer.h"
#include "platform/host/SdlXdnd.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/user/Composition.h"
#include "platform/win/user/Cursors.h"
#include "platform/win/user/Input.h"
#include "platform/win/user/Screen.h"
#include "platform/win/user/WinUser.h"
#include "platform/win/user/Window.h"

namespace host {

namespace {

// A drawing made through GetDC in the middle of long work is shown at once, but no more often
// than this, so that a progress bar drawn per file does not spend its time presenting.
constexpr uint32_t kPresentIntervalMs = 15;
// While the mouse is captured the pointer is followed outside the host window too, where the
// host may send no motion events: it is looked at this often.
constexpr uint32_t kCapturedPollMs = 20;
// The longest a drop onto another program may hold up this one.
constexpr int kForeignDropTimeoutMs = 3000;

int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

class SdlBackend : public HostBackend, public ForeignDisplay {
 public:
  ~SdlBackend() override;
  bool Open(std::optional<int> forcedScale);

  uint32_t Now() override { return SDL_GetTicks() - m_startTicks; }
  void WaitForEvents(std::optional<uint32_t> nextTimerDue) override;
  void PollEvents() override;
  void Present(const gdi::Surface& screen, const RECT& dirty) override;
  SIZE ScreenSize() override { return m_screen; }
  void FrameCaptionChanged(const std::string& sjisCaption) override;
  void FrameShow(int showCmd) override;
  void FrameMoved(const RECT& screenRect) override;
  void SetCursorShape(int idcNumber) override;
  void SetClipboardText(const std::string& sjis) override;
  std::string GetClipboardText() override;

  // Other programs' windows, as far as an X11 display tells of them.
  bool OutsideHost(POINT pt) override;
  bool AcceptsFilesAt(POINT pt) override;
  bool DropFilesAt(POINT pt, const std::vector<std::string>& hostPaths) override;

 private:
  void HandleEvent(const SDL_Event& e);
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void ReportFrameSize(int sizeType);
  POINT ToScreen(int windowX, int windowY) const;
  void CopyToTexture(const gdi::Surface& screen, const RECT& area);
  void PresentNow();
  void FollowCaret();
  void FlushDeferredPresent();
  void EnsureShown();
  void SyncFrame(HWND frame);
  bool EnsureTexture(int width, int height);
  void SyncCapture();
  void FollowCapturedPointer();
  void ReportMouseMove(POINT p);
  SDL_Cursor* ResourceCursor(HCURSOR handle, const win::CursorImage& image);
  void OpenForeignDrops();
  POINT HostPointOf(POINT screenPt) const;

  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  SDL_Texture* m_texture = nullptr;
  int m_textureW = 0;
  int m_textureH = 0;
  std::map<int, SDL_Cursor*> m_cursors;
  struct ResourceCursorEntry {
    const win::CursorImage* image = nullptr;  // registering the id again gives new pixels
    SDL_Cursor* cursor = nullptr;
  };
  std::map<HCURSOR, ResourceCursorEntry> m_resourceCursors;
  bool m_captured = false;
  POINT m_lastMouse{-32768, -32768};
  int m_scale = 1;
  SDL_Rect m_desktop{0, 0, 0, 0};  // usable bounds of the display
  SIZE m_screen{0, 0};             // the window system's screen: the desktop divided by scale
  RECT m_frame{0, 0, 0, 0};        // the frame on that screen: what the host window shows
  uint32_t m_startTicks = 0;
  uint32_t m_lastPresent = 0;
  SDL_Rect m_textInputRect{-1, -1, 0, 0};
  std::optional<SDL_Keysym> m_textKey;  // the key down whose text may follow
  bool m_presentDeferred = false;
  bool m_shown = false;
  bool m_inDrop = false;
  std::vector<std::string> m_dropped;
  std::string m_caption;
  std::unique_ptr<XdndDropSource> m_xdnd;
  std::unique_ptr<win::SoundPlayer> m_sound;
  // Other programs' changes to watched directories wake the loop with this event.
  uint32_t m_changeEvent = static_cast<uint32_t>(-1);
  std::unique_ptr<SdlChangeWaker> m_changeWaker;
};

SdlBackend::~SdlBackend() {
  m_changeWaker.reset();  // before SDL goes
  if (m_sound) win::SetSoundPlayer(nullptr);
  m_sound.reset();
  if (m_xdnd) UninstallForeignDropTarget();
  m_xdnd.reset();
  if (m_captured) SDL_CaptureMouse(SDL_FALSE);
  for (auto& [id, cursor] : m_cursors) SDL_FreeCursor(cursor);
  for (auto& [handle, entry] : m_resourceCursors) SDL_FreeCursor(entry.cursor);
  if (m_texture) SDL_DestroyTexture(m_texture);
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_Quit();
}

bool SdlBackend::Open(std::optional<int> forcedScale) {
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour: crisp pixels
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Compositions longer than the event's 32 bytes come whole (SDL_TEXTEDITING_EXT).
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "nuvw: cannot open the display: %s\n", SDL_GetError());
    return false;
  }
  m_startTicks = SDL_GetTicks();
  if (SDL_GetDisplayUsableBounds(0, &m_desktop) != 0) SDL_GetDisplayBounds(0, &m_desktop);
  float dpi = 0;
  if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) != 0) dpi = 0;
  m_scale =
      ChooseDisplayScale(forcedScale, std::getenv("NUVW_SCALE"), dpi, m_desktop.w, m_desktop.h);
  // Asked for on the command line, it is refused; from the environment, which outlives a
  // change of display, it is taken with a word.
  if (auto refused = ScaleRefusal(m_scale, m_desktop.w, m_desktop.h)) {
    const bool asked = forcedScale == m_scale;
    std::fprintf(stderr, "nuvw: %s%s\n", asked ? "" : "NUVW_SCALE: ", refused->c_str());
    if (asked) return false;
  }
  m_screen = SIZE{m_desktop.w / m_scale, m_desktop.h / m_scale};
  m_window = SDL_CreateWindow("nuvw", m_desktop.x, m_desktop.y, 640 * m_scale, 480 * m_scale,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!m_window) {
    std::fprintf(stderr, "nuvw: cannot create the window: %s\n", SDL_GetError());
    return false;
  }
  m_renderer = SDL_CreateRenderer(m_window, -1, 0);
  if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  if (!m_renderer) {
    std::fprintf(stderr, "nuvw: cannot draw in the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_StartTextInput();
  OpenForeignDrops();
  m_changeEvent = SDL_RegisterEvents(1);
  m_changeWaker = std::make_unique<SdlChangeWaker>();
  if (!m_changeWaker->Start(HostChangeFd(), m_changeEvent)) m_changeWaker.reset();
  m_sound = OpenSdlSoundPlayer();
  if (m_sound) win::SetSoundPlayer(m_sound.get());
  return true;
}

// ---- The frame as the host window

void SdlBackend::FrameCaptionChanged(const std::string& sjisCaption) {
  if (sjisCaption == m_caption) return;
  m_caption = sjisCaption;
  SDL_SetWindowTitle(m_window, win::ToUtf8(sjisCaption).c_str());
}

void SdlBackend::SyncFrame(HWND frame) {
  // The frame's caption is given at creation, before anyone could tell the backend.
  char caption[256] = {};
  GetWindowText(frame, caption, sizeof caption);
  FrameCaptionChanged(caption);
  // Nor is its first rectangle: the host window takes it before it is shown.
  RECT r;
  GetWindowRect(frame, &r);
  FrameMoved(r);
  if (IsWindowVisible(frame)) EnsureShown();
}

void SdlBackend::FrameMoved(const RECT& r) {
  m_frame = r;
  const int w = (r.right - r.left) * m_scale, h = (r.bottom - r.top) * m_scale;
  const int x = m_desktop.x + r.left * m_scale, y = m_desktop.y + r.top * m_scale;
  const Uint32 flags = SDL_GetWindowFlags(m_window);
  // A minimised or maximised host window keeps its place; the frame follows it, not back.
  if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  int cw = 0, ch = 0, cx = 0, cy = 0;
  SDL_GetWindowSize(m_window, &cw, &ch);
  SDL_GetWindowPosition(m_window, &cx, &cy);
  if (w > 0 && h > 0 && (cw != w || ch != h)) SDL_SetWindowSize(m_window, w, h);
  if (cx != x || cy != y) SDL_SetWindowPosition(m_window, x, y);
}

void SdlBackend::FrameShow(int showCmd) {
  switch (showCmd) {
    case SW_HIDE:
      SDL_HideWindow(m_window);
      m_shown = false;
      return;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      EnsureShown();
      SDL_MinimizeWindow(m_window);
      return;
    case SW_SHOWMAXIMIZED:
      EnsureShown();
      SDL_MaximizeWindow(m_window);
      return;
    case SW_RESTORE:
      EnsureShown();
      SDL_RestoreWindow(m_window);
      return;
    default:
      EnsureShown();
      return;
  }
}

void SdlBackend::EnsureShown() {
  if (m_shown) return;
  m_shown = true;
  SDL_ShowWindow(m_window);
}

// ---- Showing the screen

bool SdlBackend::EnsureTexture(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (m_texture && m_textureW == width && m_textureH == height) return true;
  if (m_texture) SDL_DestroyTexture(m_texture);
  // Surface pixels are 0x00RRGGBB, which is SDL's RGB888 as it lies in memory.
  m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                width, height);
  m_textureW = width;
  m_textureH = height;
  return m_texture != nullptr;
}

void SdlBackend::CopyToTexture(const gdi::Surface& screen, const RECT& area) {
  RECT r{std::max(area.left, m_frame.left), std::max(area.top, m_frame.top),
         std::min(area.right, m_frame.right), std::min(area.bottom, m_frame.bottom)};
  r.right = std::min<LONG>(r.right, screen.width);
  r.bottom = std::min<LONG>(r.bottom, screen.height);
  r.left = std::max<LONG>(r.left, 0);
  r.top = std::max<LONG>(r.top, 0);
  if (r.right <= r.left || r.bottom <= r.top) return;
  SDL_Rect dst{static_cast<int>(r.left - m_frame.left), static_cast<int>(r.top - m_frame.top),
               static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)};
  SDL_UpdateTexture(m_texture, &dst, screen.row(r.top) + r.left,
                    screen.width * static_cast<int>(sizeof(uint32_t)));
}

void SdlBackend::Present(const gdi::Surface& screen, const RECT& dirty) {
  const RECT before = m_frame;
  if (HWND frame = win::FrameWindow()) SyncFrame(frame);
  const bool moved = !EqualRect(&before, &m_frame) || !m_texture;
  if (!EnsureTexture(m_frame.right - m_frame.left, m_frame.bottom - m_frame.top)) return;
  // The texture holds the frame's area of the screen: after a move all of it is new.
  CopyToTexture(screen, moved ? m_frame : dirty);
  if (Now() - m_lastPresent >= kPresentIntervalMs) {
    PresentNow();
  } else {
    m_presentDeferred = true;
  }
}

void SdlBackend::PresentNow() {
  FollowCaret();
  m_presentDeferred = false;
  m_lastPresent = Now();
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  if (m_texture) {
    SDL_Rect dst{0, 0, m_textureW * m_scale, m_textureH * m_scale};
    SDL_RenderCopy(m_renderer, m_texture, nullptr, &dst);
  }
  SDL_RenderPresent(m_renderer);
}

// The input method's candidate window opens next to the caret of the focused edit.
void SdlBackend::FollowCaret() {
  RECT caret;
  if (!win::TextInputRect(&caret)) return;
  SDL_Rect r{static_cast<int>(caret.left - m_frame.left) * m_scale,
             static_cast<int>(caret.top - m_frame.top) * m_scale,
             std::max(1, static_cast<int>(caret.right - caret.left)) * m_scale,
             static_cast<int>(caret.bottom - caret.top) * m_scale};
  if (r.x == m_textInputRect.x && r.y == m_textInputRect.y && r.w == m_textInputRect.w &&
      r.h == m_textInputRect.h)
    return;
  m_textInputRect = r;
  SDL_SetTextInputRect(&r);
}

void SdlBackend::FlushDeferredPresent() {
  if (m_presentDeferred) PresentNow();
}

// ---- Events

// Outside the host window (while captured) window coordinates go negative.
POINT SdlBackend::ToScreen(int windowX, int windowY) const {
  return POINT{FloorDiv(windowX, m_scale) + m_frame.left, FloorDiv(windowY, m_scale) + m_frame.top};
}

void SdlBackend::ReportMouseMove(POINT p) {
  m_lastMouse = p;
  win::input::MouseMove(p.x, p.y);
}

void SdlBackend::ReportFrameSize(int sizeType) {
  int w = 0, h = 0;
  SDL_GetWindowSize(m_window, &w, &h);
  win::input::FrameResizedByHost(w / m_scale, h / m_scale, sizeType);
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      const bool maximized = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MAXIMIZED) != 0;
      ReportFrameSize(maximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
      break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
      ReportFrameSize(SIZE_MINIMIZED);
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
      ReportFrameSize(SIZE_MAXIMIZED);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      ReportFrameSize(SIZE_RESTORED);
      break;
    case SDL_WINDOWEVENT_MOVED:
      win::input::FrameMovedByHost((e.data1 - m_desktop.x) / m_scale,
                                   (e.data2 - m_desktop.y) / m_scale);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      win::input::FrameFocusByHost(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      win::input::FrameFocusByHost(false);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      PresentNow();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      win::input::FrameCloseByHost();
      break;
    default:
      break;
  }
}

void SdlBackend::HandleEvent(const SDL_Event& e) {
  if (e.type == m_changeEvent) {
    DeliverHostChanges();
    if (m_changeWaker) m_changeWaker->Rearm();
    return;
  }
  switch (e.type) {
    case SDL_QUIT:  // a signal or the session ending: close like the close button
      win::input::FrameCloseByHost();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(e.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The text of a key comes between its down and its up.
      m_textKey = e.type == SDL_KEYDOWN ? std::optional(e.key.keysym) : std::nullopt;
      if (UINT vk = VirtualKeyFromSdl(e.key.keysym)) win::input::Key(vk, e.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      win::SetComposition("", 0);  // committed: the composition is over
      if (m_textKey && IsTextOfSystemKey(*m_textKey, e.text.text)) break;
      win::input::Text(e.text.text);
      break;
    case SDL_TEXTEDITING:
      win::SetComposition(e.edit.text, e.edit.start);
      break;
    case SDL_TEXTEDITING_EXT:
      win::SetComposition(e.editExt.text ? e.editExt.text : "", e.editExt.start);
      SDL_free(e.editExt.text);
      break;
    case SDL_MOUSEMOTION: {
      ReportMouseMove(ToScreen(e.motion.x, e.motion.y));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = MouseButtonFromSdl(e.button.button);
      if (button < 0) break;
      POINT p = ToScreen(e.button.x, e.button.y);
      win::input::MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, p.x, p.y,
                              e.button.clicks >= 2 ? 2 : 1);
      break;
    }
    case SDL_MOUSEWHEEL: {
      // Positions are taken from the mouse state: the event carries them only since 2.26.
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      POINT p = ToScreen(mx, my);
      int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      if (e.wheel.y != 0) win::input::MouseWheel(p.x, p.y, flip * e.wheel.y);
      if (e.wheel.x != 0) win::input::MouseWheel(p.x, p.y, -flip * e.wheel.x, true);
      break;
    }
    case SDL_DROPBEGIN:
      m_inDrop = true;
      m_dropped.clear();
      break;
    case SDL_DROPFILE:
      if (e.drop.file) {
        m_dropped.emplace_back(e.drop.file);
        SDL_free(e.drop.file);
      }
      if (m_inDrop) break;
      [[fallthrough]];  // a drop without a begin is complete with its one file
    case SDL_DROPCOMPLETE: {
      m_inDrop = false;
      if (m_dropped.empty()) break;
      // SDL gives no drop point, and the window's mouse state is stale during a drag.
      int gx = 0, gy = 0, wx = 0, wy = 0;
      SDL_GetGlobalMouseState(&gx, &gy);
      SDL_GetWindowPosition(m_window, &wx, &wy);
      POINT p = ToScreen(gx - wx, gy - wy);
      win::input::Drop(p.x, p.y, m_dropped);
      m_dropped.clear();
      break;
    }
    case SDL_DROPTEXT:
      SDL_free(e.drop.file);
      break;
    default:
      break;
  }
}

void SdlBackend::PollEvents() {
  SyncCapture();
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  FollowCapturedPointer();
  if (m_presentDeferred && Now() - m_lastPresent >= kPresentIntervalMs) PresentNow();
}

void SdlBackend::WaitForEvents(std::optional<uint32_t> nextTimerDue) {
  FlushDeferredPresent();
  SyncCapture();
  std::optional<uint32_t> until = nextTimerDue;
  if (m_runner.Busy()) {
    until = m_runner.Step(Now(), nextTimerDue);
    if (!until) {
      PollEvents();
      return;
    }
  }
  if (m_captured) {
    const uint32_t poll = Now() + kCapturedPollMs;
    if (!until || *until > poll) until = poll;
  }
  SDL_Event e;
  int got = 0;
  if (!until) {
    got = SDL_WaitEvent(&e);
  } else {
    uint32_t now = Now();
    got = SDL_WaitEventTimeout(&e, *until > now ? static_cast<int>(*until - now) : 0);
  }
  if (got) HandleEvent(e);
  PollEvents();
}

// ---- Mouse capture: the pointer is followed outside the host window

void SdlBackend::SyncCapture() {
  const bool want = GetCapture() != nullptr;
  if (want == m_captured) return;
  m_captured = want;
  // Fails without keyboard focus; a button held down captures on its own then.
  SDL_CaptureMouse(want ? SDL_TRUE : SDL_FALSE);
}

// SDL's global mouse state on X11 follows only real device motion (a warped pointer leaves it
// behind), so the pointer is asked of the X server itself; without X11 the captured motion
// events SDL sends are all there is.
void SdlBackend::FollowCapturedPointer() {
  if (!m_captured || !m_xdnd) return;
  int gx = 0, gy = 0, wx = 0, wy = 0;
  if (!m_xdnd->PointerAt(&gx, &gy)) return;
  SDL_GetWindowPosition(m_window, &wx, &wy);
  POINT p = ToScreen(gx - wx, gy - wy);
  if (p.x != m_lastMouse.x || p.y != m_lastMouse.y) ReportMouseMove(p);
}

// ---- Dropping files onto other programs

POINT SdlBackend::HostPointOf(POINT screenPt) const {
  int wx = 0, wy = 0;
  SDL_GetWindowPosition(m_window, &wx, &wy);
  return POINT{wx + (screenPt.x - m_frame.left) * m_scale,
               wy + (screenPt.y - m_frame.top) * m_scale};
}

// Only an X11 display lets us talk to other programs' windows; elsewhere no hook is installed
// and a drag that leaves the host window finds no target.
void SdlBackend::OpenForeignDrops() {
  m_xdnd = OpenXdndForSdlWindow(m_window);
  if (m_xdnd) InstallForeignDropTarget(this);
}

bool SdlBackend::OutsideHost(POINT pt) {
  return !PtInRect(&m_frame, pt);
}

bool SdlBackend::AcceptsFilesAt([[maybe_unused]] POINT pt) {
  POINT h = HostPointOf(pt);
  return m_xdnd && m_xdnd->AwareAt(h.x, h.y);
}

bool SdlBackend::DropFilesAt([[maybe_unused]] POINT pt,
                             [[maybe_unused]] const std::vector<std::string>& hostPaths) {
  POINT h = HostPointOf(pt);
  return m_xdnd && m_xdnd->Drop(h.x, h.y, FileUriList(hostPaths), kForeignDropTimeoutMs);
}

// ---- Cursor and clipboard

// Transparent pixels get alpha 0; each pixel becomes a scale x scale block, as on the screen.
SDL_Cursor* SdlBackend::ResourceCursor(HCURSOR handle, const win::CursorImage& image) {
  ResourceCursorEntry& entry = m_resourceCursors[handle];
  if (entry.cursor && entry.image == &image) return entry.cursor;
  if (entry.cursor) SDL_FreeCursor(entry.cursor);
  entry = ResourceCursorEntry{&image, nullptr};
  const gdi::Surface& px = image.pixels;
  if (px.width <= 0 || px.height <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, px.width * m_scale, px.height * m_scale, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    const uint32_t* in = px.row(y / m_scale);
    for (int x = 0; x < s->w; ++x) {
      const uint32_t c = in[x / m_scale] & 0xFFFFFF;
      out[x] = c == (image.transparent & 0xFFFFFF) ? 0 : 0xFF000000 | c;
    }
  }
  entry.cursor = SDL_CreateColorCursor(s, image.hotspot.x * m_scale, image.hotspot.y * m_scale);
  SDL_FreeSurface(s);
  return entry.cursor;
}

void SdlBackend::SetCursorShape(int idcNumber) {
  // Shape 0 is no cursor: ShowCursor(FALSE) or SetCursor(NULL).
  SDL_ShowCursor(idcNumber ? SDL_ENABLE : SDL_DISABLE);
  if (!idcNumber) return;
  HCURSOR current = GetCursor();
  if (const win::CursorImage* image = win::CursorImageOf(current);
      image && win::CursorShapeOf(current) == idcNumber) {
    if (SDL_Cursor* cursor = ResourceCursor(current, *image)) {
      SDL_SetCursor(cursor);
      return;
    }
  }
  SDL_SystemCursor shape = SDL_SYSTEM_CURSOR_ARROW;
  switch (idcNumber) {
    case 32513:
      shape = SDL_SYSTEM_CURSOR_IBEAM;
      break;
    case 32514:
      shape = SDL_SYSTEM_CURSOR_WAIT;
      break;
    case 32515:
      shape = SDL_SYSTEM_CURSOR_CROSSHAIR;
      break;
    case 32644:
      shape = SDL_SYSTEM_CURSOR_SIZEWE;
      break;
    case 32645:
      shape = SDL_SYSTEM_CURSOR_SIZENS;
      break;
    case 32648:
      shape = SDL_SYSTEM_CURSOR_NO;
      break;
    default:
      break;
  }
  SDL_Cursor*& cursor = m_cursors[shape];
  if (!cursor) cursor = SDL_CreateSystemCursor(shape);
  if (cursor) SDL_SetCursor(cursor);
}

void SdlBackend::SetClipboardText(const std::string& sjis) {
  SDL_SetClipboardText(win::ToUtf8(sjis).c_str());
}

std::string SdlBackend::GetClipboardText() {
  char* text = SDL_GetClipboardText();
  std::string out = text ? win::ToCp932(text) : std::string();
  SDL_free(text);
  return out;
}

}  // namespace

std::unique_ptr<HostBackend> CreateSdlBackend(std::optional<int> forcedScale) {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->Open(forcedScale)) return nullptr;
  return backend;
}

}  // namespace host
