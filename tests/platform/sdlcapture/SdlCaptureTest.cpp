// The SDL2 backend at scale 2 on SDL's dummy video driver (no display): the pointer outside the
// host window while captured, resource cursors, and no stand-in window for other programs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/host/PlatformStart.h"
#include "platform/host/SdlBackend.h"
#include "platform/win/user/Cursors.h"
#include "platform/win/user/WinUser.h"

namespace {

class SdlCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Through the environment: the dummy display's 1,024 x 768 would refuse a --scale 2.
    setenv("NUVW_SCALE", "2", 1);
    m_backend = host::CreateSdlBackend(std::nullopt);
    if (!m_backend) GTEST_SKIP() << "SDL's dummy video driver is not available";
    host::StartPlatform(m_backend.get());
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "CaptureFrame";
    RegisterClass(&wc);
    m_frame = CreateWindow("CaptureFrame", "frame", WS_OVERLAPPED, 10, 20, 200, 150, nullptr,
                           nullptr, nullptr, nullptr);
    ShowWindow(m_frame, SW_SHOWNORMAL);
    Pump();
  }
  void TearDown() override {
    unsetenv("NUVW_SCALE");
    if (!m_backend) return;
    host::StopPlatform();
    m_backend.reset();
  }

  static void Pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  }
  static void MoveHostPointer(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = 1;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    Pump();
  }

  std::unique_ptr<host::HostBackend> m_backend;
  HWND m_frame = nullptr;
};

TEST_F(SdlCapture, PointsLeftOfAndAboveTheHostWindowRoundDownToTheNextScreenPixel) {
  SetCapture(m_frame);
  struct Case {
    int hostX, hostY;  // host window pixels, two per screen pixel
    LONG x, y;         // screen
  } const cases[] = {{0, 0, 10, 20}, {3, 5, 11, 22}, {-1, -1, 9, 19}, {-4, -3, 8, 18}};
  for (const Case& c : cases) {
    MoveHostPointer(c.hostX, c.hostY);
    POINT p{};
    GetCursorPos(&p);
    EXPECT_EQ(p.x, c.x) << c.hostX;
    EXPECT_EQ(p.y, c.y) << c.hostY;
  }
  // Not an X11 display: outside our windows there is nothing to drop on.
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), nullptr);
  ReleaseCapture();
}

TEST_F(SdlCapture, NoCursorIsShownForANullCursorAndOneIsForEveryOther) {
  win::CursorImage image;
  image.pixels.resize(32, 32, image.transparent);
  image.pixels.row(0)[0] = 0;
  HCURSOR drag = win::RegisterCursorResource(nullptr, 209, image);
  SetCursor(nullptr);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  // The dummy driver makes no cursors; what matters is that one is shown again.
  SetCursor(drag);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  SetCursor(nullptr);
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

}  // namespace
