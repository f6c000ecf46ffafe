// The cost of one message through a window object's map: SendMessage, the lookup along a
// three-class chain, and the member call; and of a message nobody maps (the default road).
#include <benchmark/benchmark.h>

#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"
#include "platform/owl/TWindow.h"

namespace {

class TLevel1 : public TWindow {
 public:
  TLevel1() : TWindow(nullptr, "bench") {
    Attr.X = Attr.Y = 0;
    Attr.W = Attr.H = 100;
  }
  NUVW_DECLARE_RESPONSE_TABLE(TLevel1);
  void Base(TMessage& m) { m.Result = 1; }
  void Other(TMessage& m) { m.Result = 2; }
};
NUVW_RESPONSE_TABLE(TLevel1, TWindow)
ON_MESSAGE(WM_USER, Base);
ON_MESSAGE(WM_USER + 1, Other);
ON_COMMAND(100, Other);
ON_COMMAND(101, Other);
NUVW_END_RESPONSE_TABLE;

class TLevel2 : public TLevel1 {
  NUVW_DECLARE_RESPONSE_TABLE(TLevel2);
  void Mid(TMessage& m) { m.Result = 3; }
};
NUVW_RESPONSE_TABLE(TLevel2, TLevel1)
ON_MESSAGE(WM_USER + 2, Mid);
ON_MESSAGE(WM_USER + 3, Mid);
ON_COMMAND(102, Mid);
NUVW_END_RESPONSE_TABLE;

class TLevel3 : public TLevel2 {
  NUVW_DECLARE_RESPONSE_TABLE(TLevel3);
  void Top(TMessage& m) { m.Result = 4; }
};
NUVW_RESPONSE_TABLE(TLevel3, TLevel2)
ON_MESSAGE(WM_USER + 4, Top);
ON_COMMAND(103, Top);
NUVW_END_RESPONSE_TABLE;

struct Platform {
  Platform() { host::StartPlatform(&backend); }
  ~Platform() { host::StopPlatform(); }
  host::HeadlessBackend backend;
};

// A message mapped by the root class: the lookup walks all three tables.
void BM_MappedMessageAtTheBase(benchmark::State& state) {
  Platform platform;
  TLevel3 window;
  window.Create();
  for (auto _ : state) benchmark::DoNotOptimize(SendMessage(window.HWindow, WM_USER, 0, 0));
}
BENCHMARK(BM_MappedMessageAtTheBase);

void BM_CommandThroughTheMap(benchmark::State& state) {
  Platform platform;
  TLevel3 window;
  window.Create();
  for (auto _ : state) benchmark::DoNotOptimize(SendMessage(window.HWindow, WM_COMMAND, 100, 0));
}
BENCHMARK(BM_CommandThroughTheMap);

void BM_UnmappedMessageToDefault(benchmark::State& state) {
  Platform platform;
  TLevel3 window;
  window.Create();
  for (auto _ : state) {
    benchmark::DoNotOptimize(SendMessage(window.HWindow, WM_USER + 50, 0, 0));
  }
}
BENCHMARK(BM_UnmappedMessageToDefault);

}  // namespace
