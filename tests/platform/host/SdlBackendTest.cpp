// The SDL2 backend's translation of host events, on SDL's dummy video driver (no display):
// events are pushed into SDL's queue as the host would deliver them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/PlatformStart.h"
#include "platform/host/SdlBackend.h"
#include "platform/host/SdlKeys.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/user/WinUser.h"

namespace {

TEST(VirtualKeyFromSdl, KeysTheProgramUses) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    UINT vk;
  };
  const Case cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 'A'},
      {SDLK_z, SDL_SCANCODE_Z, 'Z'},
      {SDLK_q, SDL_SCANCODE_A, 'Q'},  // another layout: the label counts, as on Windows
      {SDLK_0, SDL_SCANCODE_0, '0'},
      {SDLK_9, SDL_SCANCODE_9, '9'},
      {SDLK_F1, SDL_SCANCODE_F1, VK_F1},
      {SDLK_F12, SDL_SCANCODE_F12, VK_F12},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, VK_INSERT},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, VK_DELETE},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, VK_PRIOR},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, VK_NEXT},
      {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, VK_RETURN},
      {SDLK_HELP, SDL_SCANCODE_HELP, VK_HELP},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, VK_SHIFT},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, VK_CONTROL},
      {SDLK_RALT, SDL_SCANCODE_RALT, VK_MENU},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, VK_BACK},
      {SDLK_LGUI, SDL_SCANCODE_LGUI, 0},  // no such key in Windows 3.1
  };
  for (const Case& c : cases) {
    SDL_Keysym key{};
    key.sym = c.sym;
    key.scancode = c.scancode;
    EXPECT_EQ(host::VirtualKeyFromSdl(key), c.vk) << SDL_GetKeyName(c.sym);
  }
  EXPECT_EQ(host::MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
  EXPECT_EQ(host::MouseButtonFromSdl(SDL_BUTTON_X1), -1);
}

std::vector<std::string> g_log;

LRESULT FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_KEYDOWN:
      g_log.push_back("KEYDOWN " + std::to_string(wParam));
      return 0;
    case WM_CHAR:
      g_log.push_back("CHAR " + std::to_string(wParam));
      return 0;
    case WM_SYSCHAR:
      g_log.push_back("SYSCHAR " + std::to_string(wParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      g_log.push_back(std::string(msg == WM_LBUTTONDOWN ? "LDOWN " : "LDBL ") +
                      std::to_string(GET_X_LPARAM(lParam)) + " " +
                      std::to_string(GET_Y_LPARAM(lParam)));
      return 0;
    case WM_CLOSE:
      g_log.push_back("CLOSE");
      return 0;
    case WM_SIZE:
      g_log.push_back("SIZE " + std::to_string(wParam) + " " + std::to_string(LOWORD(lParam)) +
                      " " + std::to_string(HIWORD(lParam)));
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

class SdlBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Doubled through the environment: the dummy display's 1,024 x 768 would refuse a
    // --scale 2, whose screen is smaller than the frame's minimum.
    setenv("NUVW_SCALE", "2", 1);
    m_backend = host::CreateSdlBackend(std::nullopt);
    if (!m_backend) GTEST_SKIP() << "SDL's dummy video driver is not available";
    host::StartPlatform(m_backend.get());
    g_log.clear();
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = FrameProc;
    wc.lpszClassName = "SdlTestFrame";
    RegisterClass(&wc);
    m_frame = CreateWindow("SdlTestFrame", win::ToCp932("Frame ﾃｽﾄ").c_str(), WS_OVERLAPPED, 10, 20,
                           200, 150, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(m_frame, SW_SHOWNORMAL);
    SetFocus(m_frame);
    Pump();
    g_log.clear();
  }
  void TearDown() override {
    unsetenv("NUVW_SCALE");
    if (!m_backend) return;
    host::StopPlatform();
    m_backend.reset();
  }

  static void Pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  static SDL_Window* HostWindow() { return SDL_GetWindowFromID(1); }
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  static void PushWindowEvent(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = 1;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    Push(e);
  }

  std::unique_ptr<host::HostBackend> m_backend;
  HWND m_frame = nullptr;
};

TEST_F(SdlBackend, TheHostWindowIsTheFrameEnlarged) {
  SDL_Window* w = HostWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(w), "Frame ﾃｽﾄ");
  RECT r;
  GetWindowRect(m_frame, &r);
  int width = 0, height = 0;
  SDL_GetWindowSize(w, &width, &height);
  EXPECT_EQ(width, (r.right - r.left) * 2);
  EXPECT_EQ(height, (r.bottom - r.top) * 2);
  EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN);
}

TEST_F(SdlBackend, KeysAndTextBecomeKeyAndCharMessages) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F5;
  e.key.keysym.scancode = SDL_SCANCODE_F5;
  Push(e);
  e = SDL_Event{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "a日", sizeof e.text.text);
  Push(e);
  Pump();
  EXPECT_EQ(g_log, (std::vector<std::string>{"KEYDOWN 116", "CHAR 97", "CHAR 147", "CHAR 250"}));
}

// X sends a key's text after its key down even with Alt held; with Alt or Ctrl the key is a
// system key only, so no character reaches a menu. AltGr (the right Alt) types its own.
TEST_F(SdlBackend, AKeyWithAltOrCtrlTypesNoCharacter) {
  struct Case {
    SDL_Keycode modifier;
    Uint16 mod;
    SDL_Keycode sym;
    const char* text;
    const char* typed;  // the character messages that follow, "" for none
  };
  const Case cases[] = {
      {SDLK_LALT, KMOD_LALT, SDLK_d, "d", ""},
      {SDLK_LALT, KMOD_LALT | KMOD_LSHIFT, SDLK_d, "D", ""},
      {SDLK_RALT, KMOD_RALT, SDLK_d, "d", ""},
      {SDLK_LCTRL, KMOD_LCTRL, SDLK_d, "d", "CHAR 4"},  // the control character, as Windows
      {SDLK_RALT, KMOD_RALT, SDLK_q, "@", "CHAR 64"},
      {SDLK_LSHIFT, KMOD_LSHIFT, SDLK_d, "D", "CHAR 68"},
  };
  for (const Case& c : cases) {
    g_log.clear();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = c.modifier;
    e.key.keysym.mod = c.mod;
    Push(e);
    e.key.keysym.sym = c.sym;
    Push(e);
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, c.text, sizeof e.text.text);
    Push(e);
    e = SDL_Event{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = c.sym;
    Push(e);
    e.key.keysym.sym = c.modifier;
    Push(e);
    Pump();
    std::string chars;
    for (const std::string& line : g_log)
      if (line.find("CHAR") != std::string::npos) chars += line;
    EXPECT_EQ(chars, c.typed) << SDL_GetKeyName(c.modifier) << " " << c.text;
  }
}

TEST_F(SdlBackend, MousePointsAreScaledIntoTheFrame) {
  POINT client{0, 0};
  ClientToScreen(m_frame, &client);
  RECT r;
  GetWindowRect(m_frame, &r);
  // Host window pixel (x, y) is screen point (x / 2 + frame left, y / 2 + frame top).
  const int hx = 2 * (client.x - r.left) + 61, hy = 2 * (client.y - r.top) + 41;
  for (int clicks : {1, 2}) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = 1;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = static_cast<Uint8>(clicks);
    e.button.x = hx;
    e.button.y = hy;
    Push(e);
    e.type = SDL_MOUSEBUTTONUP;
    Push(e);
  }
  Pump();
  EXPECT_EQ(g_log, (std::vector<std::string>{"LDOWN 30 20", "LDBL 30 20"}));
}

TEST_F(SdlBackend, TheCloseButtonAndAResizeReachTheFrame) {
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  Pump();
  EXPECT_EQ(g_log, (std::vector<std::string>{"CLOSE"}));
  g_log.clear();
  SDL_SetWindowSize(HostWindow(), 600, 400);
  PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 400);
  Pump();
  RECT r;
  GetWindowRect(m_frame, &r);
  EXPECT_EQ(r.right - r.left, 300);
  EXPECT_EQ(r.bottom - r.top, 200);
}

}  // namespace
