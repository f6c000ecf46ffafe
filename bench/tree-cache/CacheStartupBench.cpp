// Start-up of the whole program on a drive of 20,020 directories with "FileGetInfo" 1: the
// tree read from its cache file, against the same start that scans the drive, in one run.
// Each start is a fresh process from its start to its exit after the first idle.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/tree-cache/BenchDrive.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

class World {
 public:
  World() {
    m_root = fs::temp_directory_path() / ("nuvw-cache-bench-" + std::to_string(getpid()));
    fs::remove_all(m_root);
    MakeTwentyThousandDirectories(m_root / "c");
    std::ofstream(m_root / "quit.txt") << "quit\n";
    MakeWindowsDirectory("cache", "1");
    MakeWindowsDirectory("scan", "0");
    Start("cache");  // the first start scans and writes the cache file
  }
  ~World() { fs::remove_all(m_root); }

  // One start with the settings of Windows directory `which`; false when it failed.
  bool Start(const std::string& which) {
    std::string windir = "NUVW_WINDIR=" + (m_root / which).string();
    std::string script = (m_root / "quit.txt").string();
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(windir.data());
    env.push_back(nullptr);
    char arg0[] = NUVW_BINARY_PATH;
    char headless[] = "--headless";
    char scriptOpt[] = "--script";
    char* argv[] = {arg0, headless, scriptOpt, script.data(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, arg0, nullptr, nullptr, argv, env.data()) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  bool CacheExists() const { return fs::exists(m_root / "c" / "treeinfo.nuv"); }

 private:
  void MakeWindowsDirectory(const std::string& which, const char* fileGetInfo) {
    fs::create_directories(m_root / which);
    std::ofstream(m_root / which / "SYSTEM.INI")
        << "[boot]\r\n[Drives]\r\nC=" << (m_root / "c").string() << "\r\n";
    std::ofstream(m_root / which / "VELDIX.INI")
        << "[NUV for Windows]\r\nFileGetInfo=" << fileGetInfo << "\r\nBuffer=21000\r\nLevel=32\r\n";
  }

  fs::path m_root;
};

World& TheWorld() {
  static World world;
  return world;
}

void Starts(benchmark::State& state, const char* which) {
  World& w = TheWorld();
  if (!w.CacheExists()) state.SkipWithError("no cache file was written");
  for (auto _ : state) {
    if (!w.Start(which)) {
      state.SkipWithError("the program failed");
      break;
    }
  }
}

void BM_StartReadingTheCache(benchmark::State& state) {
  Starts(state, "cache");
}
BENCHMARK(BM_StartReadingTheCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_StartScanningTheDrive(benchmark::State& state) {
  Starts(state, "scan");
}
BENCHMARK(BM_StartScanningTheDrive)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
