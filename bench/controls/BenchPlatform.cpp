#include "bench/controls/BenchPlatform.h"

#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"

namespace bench {

namespace {

class Platform {
 public:
  Platform() {
    host::StartPlatform(&backend_);
    window_ = CreateWindow("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                           nullptr, nullptr);
  }
  ~Platform() { host::StopPlatform(); }
  HWND Window() const { return window_; }

 private:
  host::HeadlessBackend backend_;
  HWND window_ = nullptr;
};

}  // namespace

HWND BenchWindow() {
  static Platform platform;
  return platform.Window();
}

}  // namespace bench
