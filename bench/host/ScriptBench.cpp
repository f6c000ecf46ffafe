// What a script command costs on the headless backend: parsing, one key through the window
// system to idle, and the virtual-time walk of a wait past a ticking timer.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"
#include "platform/host/ScriptCommand.h"
#include "platform/host/ScriptPump.h"
#include "platform/win/user/WinUser.h"

namespace {

LRESULT CountingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    TextOut(dc, 0, 0, "bench", 5);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// The platform with one shown window holding the focus.
class Session {
 public:
  Session() {
    m_backend.Runner().SetReporter([](const std::string&) {});
    host::StartPlatform(&m_backend);
    WNDCLASS wc{};
    wc.lpfnWndProc = CountingProc;
    wc.lpszClassName = "Bench";
    RegisterClass(&wc);
    m_hwnd = CreateWindow("Bench", "Bench", WS_OVERLAPPED, 0, 0, 400, 300, nullptr, nullptr,
                          nullptr, nullptr);
    ShowWindow(m_hwnd, SW_SHOWNORMAL);
    SetFocus(m_hwnd);
  }
  ~Session() { host::StopPlatform(); }

  void Run(const std::string& text) {
    m_backend.Runner().Append(host::ParseScript(text).commands);
    host::PumpWhileScriptBusy(m_backend);
  }
  HWND Window() const { return m_hwnd; }

 private:
  host::HeadlessBackend m_backend;
  HWND m_hwnd = nullptr;
};

void BM_ParseScript(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 1000; ++i)
    text += "key Ctrl+Shift+F2\ntype \"日本語 \\\"quoted\\\"\"\nclick 100 200  # comment\n";
  for (auto _ : state) benchmark::DoNotOptimize(host::ParseScript(text));
  state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_ParseScript);

void BM_KeyToIdle(benchmark::State& state) {
  Session session;
  session.Run("idle\n");
  for (auto _ : state) session.Run("key Down\n");
}
BENCHMARK(BM_KeyToIdle);

// A 50 ms timer that never stops: the command first waits a minute for idle and gives up,
// then waits its own minute: 2,400 ticks on the virtual clock.
void BM_WaitPastTicks(benchmark::State& state) {
  Session session;
  SetTimer(session.Window(), 1, 50, nullptr);
  for (auto _ : state) session.Run("wait 60000\n");
  state.SetItemsProcessed(state.iterations() * 2400);
}
BENCHMARK(BM_WaitPastTicks);

}  // namespace
