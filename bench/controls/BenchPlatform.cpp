#include "bench/controls/BenchPlatform.h"

#include <cstdlib>

#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"

namespace bench {

namespace {

struct Platform {
  host::HeadlessBackend backend;
  HWND window = nullptr;
};

Platform* g_platform = nullptr;

// Registered after the platform's own statics exist, so it runs before they go.
void StopAtExit() {
  host::StopPlatform();
  delete g_platform;
  g_platform = nullptr;
}

}  // namespace

HWND BenchWindow() {
  if (!g_platform) {
    g_platform = new Platform();
    host::StartPlatform(&g_platform->backend);
    g_platform->window = CreateWindow("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                                      nullptr, nullptr, nullptr);
    // GDI keeps its objects in statics made on first use; using it here makes them before
    // the handler below is registered, so they are still there when it runs.
    DeleteDC(CreateCompatibleDC(nullptr));
    GetStockObject(SYSTEM_FONT);
    std::atexit(StopAtExit);
  }
  return g_platform->window;
}

}  // namespace bench
