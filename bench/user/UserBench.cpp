// The window system's hot paths: the idle message loop (which must not allocate) and
// composing a full screen of overlapping windows.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/win/user/Backend.h"
#include "platform/win/user/Screen.h"
#include "platform/win/user/WinUser.h"
#include "platform/win/user/WindowSystem.h"

namespace {

std::atomic<long> g_allocations{0};

class BenchBackend : public win::Backend {
 public:
  uint32_t now = 0;
  uint32_t Now() override { return now; }
  void WaitForEvents(std::optional<uint32_t> due) override {
    if (due) now = *due;
  }
  void PollEvents() override {}
  void Present(const gdi::Surface&, const RECT&) override {}
  SIZE ScreenSize() override { return {1024, 768}; }
  void FrameCaptionChanged(const std::string&) override {}
  void FrameShow(int) override {}
  void FrameMoved(const RECT&) override {}
  void SetCursorShape(int) override {}
  void SetClipboardText(const std::string&) override {}
  std::string GetClipboardText() override { return {}; }
};

LRESULT PaintingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    TextOut(dc, 2, 2, "README  TXT", 11);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A frame filling the screen, panes inside it and a few popups over it: 20 windows.
HWND BuildScreen() {
  WNDCLASS wc{};
  wc.lpfnWndProc = PaintingProc;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "Bench";
  RegisterClass(&wc);
  HWND frame = CreateWindow("Bench", "Frame", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 1024, 768, nullptr,
                            nullptr, nullptr, nullptr);
  for (int i = 0; i < 15; ++i) {
    CreateWindow("Bench", "", WS_CHILD | WS_VISIBLE | WS_BORDER | (i % 3 ? 0 : WS_VSCROLL),
                 (i % 5) * 200, (i / 5) * 250, 220, 270, frame,
                 reinterpret_cast<HMENU>(static_cast<intptr_t>(i + 1)), nullptr, nullptr);
  }
  for (int i = 0; i < 4; ++i) {
    CreateWindow("Bench", "Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100 + i * 150,
                 100 + i * 100, 400, 300, frame, nullptr, nullptr, nullptr);
  }
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  return frame;
}

void BM_IdlePeek(benchmark::State& state) {
  BenchBackend backend;
  win::InitWindowSystem(&backend);
  BuildScreen();
  MSG msg;
  long before = g_allocations.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  }
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
  win::ShutdownWindowSystem();
}
BENCHMARK(BM_IdlePeek);

// One timer tick through GetMessage and DispatchMessage: the loop of a program at rest.
void BM_TimerTickLoop(benchmark::State& state) {
  BenchBackend backend;
  win::InitWindowSystem(&backend);
  HWND frame = BuildScreen();
  SetTimer(frame, 1, 50, nullptr);
  MSG msg;
  long before = g_allocations.load();
  for (auto _ : state) {
    GetMessage(&msg, nullptr, 0, 0);
    DispatchMessage(&msg);
  }
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
  win::ShutdownWindowSystem();
}
BENCHMARK(BM_TimerTickLoop);

void BM_PostDispatch(benchmark::State& state) {
  BenchBackend backend;
  win::InitWindowSystem(&backend);
  HWND frame = BuildScreen();
  MSG msg;
  for (auto _ : state) {
    PostMessage(frame, WM_USER, 0, 0);
    GetMessage(&msg, nullptr, 0, 0);
    DispatchMessage(&msg);
  }
  win::ShutdownWindowSystem();
}
BENCHMARK(BM_PostDispatch);

void BM_ComposeFullScreen(benchmark::State& state) {
  BenchBackend backend;
  win::InitWindowSystem(&backend);
  BuildScreen();
  for (auto _ : state) benchmark::DoNotOptimize(win::ComposeScreen().pixels.data());
  state.SetItemsProcessed(state.iterations() * 1024 * 768);
  win::ShutdownWindowSystem();
}
BENCHMARK(BM_ComposeFullScreen)->Unit(benchmark::kMillisecond);

}  // namespace

// Counting allocations shows whether the idle loop stays allocation-free. The compiler cannot
// see that these replacements pair malloc with free on both sides.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
