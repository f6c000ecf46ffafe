// Start-up of the whole program: from process start to the first idle with the headless
// backend and a script that quits at once, in a fresh Windows directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/app/HeadlessRun.h"

namespace fs = std::filesystem;

static void BM_StartupToFirstIdle(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() / ("nuvw-startup-" + std::to_string(getpid()));
  fs::create_directories(dir / "win");
  fs::create_directories(dir / "c");
  std::ofstream(dir / "win" / "SYSTEM.INI") << "[Drives]\r\nC=" << (dir / "c").string() << "\r\n";
  std::ofstream(dir / "quit.txt") << "quit\n";
  const std::string script = (dir / "quit.txt").string();
  for (auto _ : state) {
    if (!RunHeadless(NUVW_BINARY_PATH, (dir / "win").string(), script).started) {
      state.SkipWithError("cannot start the program");
      break;
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_StartupToFirstIdle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
