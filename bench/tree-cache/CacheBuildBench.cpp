// The tree build of a start on 20,020 directories with "FileGetInfo" 1, in-process: the array
// read from the cache file against a scan of the drive as a fresh process makes it (no
// directory read before), side by side in one run. The start-up around it is the same for
// both and is measured whole by bench_tree_cache.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/ProgramValues.h"
#include "platform/dos/Drives.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"
#include "platform/win/profile/Profile.h"
#include "tree/DriveTree.h"
#include "tree/TreeCache.h"

#include "bench/tree-cache/BenchDrive.h"

namespace fs = std::filesystem;

namespace {

class BenchWorld {
 public:
  BenchWorld() {
    m_root = fs::temp_directory_path() / ("nuvw-cache-build-bench-" + std::to_string(getpid()));
    fs::remove_all(m_root);
    fs::create_directories(m_root / "win");
    MakeTwentyThousandDirectories(m_root / "c");
    setenv("NUVW_WINDIR", (m_root / "win").c_str(), 1);
    std::ofstream(m_root / "win" / "SYSTEM.INI")
        << "[boot]\r\n[Drives]\r\nC=" << (m_root / "c").string() << "\r\n";
    dos::ReloadDrives();
    host::StartPlatform(&m_backend);
    Program().Buffer = 21000;
    FileGetInfo("1");
    DriveTree tree;
    tree.SetDrive(2);
    tree.SetSearchLevel(32);
    tree.Build();  // scans and writes the cache file
  }
  ~BenchWorld() {
    host::StopPlatform();
    fs::remove_all(m_root);
  }
  void FileGetInfo(const char* value) {
    WritePrivateProfileString("NUV for Windows", "FileGetInfo", value, "VELDIX.INI");
  }

 private:
  fs::path m_root;
  host::HeadlessBackend m_backend;
};

BenchWorld& World() {
  static BenchWorld world;
  return world;
}

void Builds(benchmark::State& state, bool fromCache) {
  World().FileGetInfo(fromCache ? "1" : "0");
  DriveTree tree;
  tree.SetDrive(2);
  tree.SetSearchLevel(32);
  for (auto _ : state) {
    state.PauseTiming();
    dos::ReloadDrives();  // every directory is read afresh, as in a new process
    tree.SetDrive(2);
    state.ResumeTiming();
    int r = tree.Build();
    benchmark::DoNotOptimize(r);
  }
  state.counters["records"] = tree.Count();
}

void BM_BuildFromTheCache(benchmark::State& state) {
  Builds(state, true);
}
BENCHMARK(BM_BuildFromTheCache)->Unit(benchmark::kMillisecond);

void BM_BuildByAFreshScan(benchmark::State& state) {
  Builds(state, false);
}
BENCHMARK(BM_BuildByAFreshScan)->Unit(benchmark::kMillisecond);

}  // namespace
