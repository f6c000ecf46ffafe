// A sorted list box with a scroll bar filled to its capacity (the search results and the
// archive member list add line by line), then painted.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/controls/BenchPlatform.h"
#include "platform/win/Windows.h"

namespace {

void BM_ListBoxAddSortedToCapacity(benchmark::State& state) {
  HWND parent = bench::BenchWindow();
  HWND list = CreateWindow("LISTBOX", "",
                           WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_NOTIFY,
                           8, 8, 400, 300, parent, nullptr, nullptr, nullptr);
  std::vector<std::string> lines;
  for (int i = 0; i < 1000; ++i) {
    // 60-byte lines in no order: about 900 fit.
    std::string line = "C:\\DIR" + std::to_string((i * 7919) % 1000) + "\\FILE.TXT";
    line.resize(60, ' ');
    lines.push_back(line);
  }
  int added = 0;
  for (auto _ : state) {
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    added = 0;
    for (const std::string& l : lines) {
      if (SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(l.c_str())) < 0) break;
      ++added;
    }
    UpdateWindow(list);
  }
  state.counters["items"] = added;
  DestroyWindow(list);
}
BENCHMARK(BM_ListBoxAddSortedToCapacity)->Unit(benchmark::kMillisecond);

}  // namespace
