// A directory of 3,000 files with long names listed by the whole program, in the long-name
// view against the classic view: the headless program enters the directory's file screen and
// reads it again `rescans` times. Each run reports the process's wall time, its CPU time and
// its peak memory; the difference between the two rescan counts is the listing's own cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/app/HeadlessRun.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 3000;

// Drive C: with BIG, whose files have long names of some 30 characters; a Windows directory
// for each view, with room for the whole listing.
struct BenchTree {
  fs::path root;
  BenchTree() {
    root = fs::temp_directory_path() / ("nuvw-long-listing-" + std::to_string(getpid()));
    fs::create_directories(root / "c" / "BIG");
    for (int i = 0; i < kFiles; ++i) {
      char name[64];
      std::snprintf(name, sizeof name, "Quarterly report %04d (final).txt", i);
      std::ofstream(root / "c" / "BIG" / name) << std::string(static_cast<size_t>(i % 97), 'x');
    }
    for (const char* view : {"0", "1"}) {
      const fs::path win = root / (std::string("win") + view);
      fs::create_directories(win);
      std::ofstream(win / "SYSTEM.INI") << "[Drives]\r\nC=" << (root / "c").string() << "\r\n";
      std::ofstream(win / "VELDIX.INI")
          << "[NUV for Windows]\r\nBuffer=1600\r\nLongName=" << view << "\r\n";
    }
  }
  ~BenchTree() { fs::remove_all(root); }
};

BenchTree& Tree() {
  static BenchTree tree;
  return tree;
}

// The tree's first child is BIG: Enter lists it; command 110 reads it again.
std::string WriteScript(int rescans) {
  const fs::path path = Tree().root / ("script" + std::to_string(rescans) + ".txt");
  std::ofstream out(path);
  out << "key Down\nkey Enter\n";
  for (int i = 0; i < rescans; ++i) out << "command 110\n";
  out << "quit\n";
  return path.string();
}

void ListWholeProgram(benchmark::State& state, const char* view) {
  const int rescans = static_cast<int>(state.range(0));
  std::string script = WriteScript(rescans);
  const std::string windir = (Tree().root / (std::string("win") + view)).string();
  double cpuSeconds = 0;
  long peakKb = 0;
  for (auto _ : state) {
    HeadlessRunCost cost = RunHeadless(NUVW_BINARY_PATH, windir, script);
    if (!cost.started) {
      state.SkipWithError("cannot start the program");
      break;
    }
    cpuSeconds += cost.cpuSeconds;
    peakKb = std::max(peakKb, cost.peakKb);
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1000.0 / state.iterations());
  state.counters["peak_kb"] = static_cast<double>(peakKb);
}

void BM_List3000Classic(benchmark::State& state) {
  ListWholeProgram(state, "0");
}
void BM_List3000LongNames(benchmark::State& state) {
  ListWholeProgram(state, "1");
}
BENCHMARK(BM_List3000Classic)
    ->Arg(1)
    ->Arg(21)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_List3000LongNames)
    ->Arg(1)
    ->Arg(21)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
