// Find-first/find-next over a directory of 10,000 entries against a plain readdir + lstat
// loop over the same directory. The DOS layer adds names, aliases, attributes and packed
// times; with its per-directory tables cached it should stay within twice the plain loop.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchDrive.h"
#include "platform/dos/DirTable.h"
#include "platform/dos/Drives.h"
#include "platform/dos/Find.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 10000;

// One tree for the whole run: C:\BIG holds 10,000 files, one in ten with a long name.
const fs::path& Tree() {
  static const fs::path root = [] {
    fs::path base = fs::temp_directory_path() / "nuvw-bench-dos";
    fs::remove_all(base);
    fs::create_directories(base / "windir");
    fs::create_directories(base / "c" / "big");
    for (int i = 0; i < kEntries; ++i) {
      char name[64];
      if (i % 10 == 0)
        std::snprintf(name, sizeof name, "Long file name %05d.text", i);
      else
        std::snprintf(name, sizeof name, "f%05d.dat", i);
      std::ofstream(base / "c" / "big" / name) << i;
    }
    benchdrive::UseDrive(base);
    return base;
  }();
  return root;
}

void BM_ReaddirLstat(benchmark::State& state) {
  std::string dir = (Tree() / "c" / "big").string();
  for (auto _ : state) {
    DIR* d = opendir(dir.c_str());
    size_t count = 0;
    while (dirent* e = readdir(d)) {
      struct stat st {};
      std::string path = dir + "/" + e->d_name;
      if (lstat(path.c_str(), &st) == 0) ++count;
    }
    closedir(d);
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ReaddirLstat)->Unit(benchmark::kMillisecond);

void BM_FindFirstNext(benchmark::State& state) {
  Tree();
  for (auto _ : state) {
    dos::find_t f{};
    size_t count = 0;
    for (unsigned r = dos::_dos_findfirst("C:\\BIG\\*.*", 0x37, &f); r == 0;
         r = dos::_dos_findnext(&f))
      ++count;
    if (count != kEntries + 2) state.SkipWithError("wrong count");
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_FindFirstNext)->Unit(benchmark::kMillisecond);

// The first scan of a directory: the table (names, aliases, order) is built from readdir.
void BM_FindFirstNextUncached(benchmark::State& state) {
  Tree();
  for (auto _ : state) {
    dos::InvalidateAllDirTables();
    dos::find_t f{};
    size_t count = 0;
    for (unsigned r = dos::_dos_findfirst("C:\\BIG\\*.*", 0x37, &f); r == 0;
         r = dos::_dos_findnext(&f))
      ++count;
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_FindFirstNextUncached)->Unit(benchmark::kMillisecond);

// One exact name in the big directory, as the copy engine reads a file's date and time.
void BM_FindOneName(benchmark::State& state) {
  Tree();
  for (auto _ : state) {
    dos::find_t f{};
    unsigned r = dos::_dos_findfirst("C:\\BIG\\F05001.DAT", 0x27, &f);
    if (r != 0) state.SkipWithError("not found");
    benchmark::DoNotOptimize(f.size);
  }
}
BENCHMARK(BM_FindOneName)->Unit(benchmark::kMicrosecond);

}  // namespace
