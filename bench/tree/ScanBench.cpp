// The drive scan on trees shaped like real drives, against find(1) over the same directories
// in the same run: 20,020 directories each holding ten files (of which four with long names
// seen through aliases and one link), beside the same tree without files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/ProgramValues.h"
#include "platform/dos/DirTable.h"
#include "platform/dos/Drives.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"
#include "tree/DriveTree.h"

namespace fs = std::filesystem;

namespace {

class ScanWorld {
 public:
  ScanWorld() {
    m_root = fs::temp_directory_path() / ("nuvw-scan-bench-" + std::to_string(getpid()));
    fs::remove_all(m_root);
    fs::create_directories(m_root / "win");
    setenv("NUVW_WINDIR", (m_root / "win").c_str(), 1);
    std::ofstream(m_root / "win" / "SYSTEM.INI")
        << "[boot]\r\n[Drives]\r\nC=" << (m_root / "files").string()
        << "\r\nD=" << (m_root / "empty").string() << "\r\n";
    MakeTree(m_root / "files", true);
    MakeTree(m_root / "empty", false);
    dos::ReloadDrives();
    host::StartPlatform(&m_backend);
  }
  ~ScanWorld() {
    host::StopPlatform();
    fs::remove_all(m_root);
  }
  fs::path Root(bool withFiles) const { return m_root / (withFiles ? "files" : "empty"); }

 private:
  // 20 x 20 x 49 leaves under 20 x 20 parents: 20,020 directories, three levels.
  static void MakeTree(const fs::path& root, bool withFiles) {
    char name[64];
    for (int a = 0; a < 20; ++a)
      for (int b = 0; b < 20; ++b)
        for (int c = 0; c < 49; ++c) {
          std::snprintf(name, sizeof name, "A%02d/B%02d/C%02d", a, b, c);
          fs::path dir = root / name;
          fs::create_directories(dir);
          if (withFiles) AddFiles(dir);
          if (withFiles && c == 0) AddFiles(dir.parent_path());
          if (withFiles && b == 0 && c == 0) AddFiles(dir.parent_path().parent_path());
        }
  }
  static void AddFiles(const fs::path& dir) {
    char name[64];
    for (int i = 0; i < 5; ++i) {
      std::snprintf(name, sizeof name, "FILE%d.TXT", i);
      std::ofstream(dir / name) << "x";
      std::snprintf(name, sizeof name, "A longer file name %d.text", i);
      if (i < 4) std::ofstream(dir / name) << "xx";
    }
    fs::create_symlink("FILE0.TXT", dir / "link-to-file");
  }

  fs::path m_root;
  host::HeadlessBackend m_backend;
};

ScanWorld& World() {
  static ScanWorld world;
  return world;
}

// A cold scan each time: the DOS layer has forgotten every directory, as in a new run.
void Scan(benchmark::State& state, int drive) {
  World();
  Program().Buffer = 21000;
  DriveTree tree;
  tree.SetDrive(drive);
  tree.SetSearchLevel(32);
  for (auto _ : state) {
    dos::ForgetDirTables();
    int r = tree.Build();
    benchmark::DoNotOptimize(r);
  }
  state.counters["records"] = tree.Count();
}

void Find(benchmark::State& state, bool withFiles) {
  std::string command = "find " + World().Root(withFiles).string() + " -type d > /dev/null";
  for (auto _ : state) {
    int r = std::system(command.c_str());
    benchmark::DoNotOptimize(r);
  }
}

void BM_ScanTreeWithFiles(benchmark::State& state) {
  Scan(state, 2);
}
BENCHMARK(BM_ScanTreeWithFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindTreeWithFiles(benchmark::State& state) {
  Find(state, true);
}
BENCHMARK(BM_FindTreeWithFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScanEmptyTree(benchmark::State& state) {
  Scan(state, 3);
}
BENCHMARK(BM_ScanEmptyTree)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindEmptyTree(benchmark::State& state) {
  Find(state, false);
}
BENCHMARK(BM_FindEmptyTree)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
