// The long-name find against the classic find over one directory of 3,000 files, a third of
// them with long names (spaces, accents, Hangul), cached and read afresh. The long find also
// gives each host name in Shift-JIS and UTF-8; it should cost little more than the classic.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchDrive.h"
#include "platform/dos/DirTable.h"
#include "platform/dos/Drives.h"
#include "platform/dos/Find.h"
#include "platform/dos/LongNames.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 3000;
const char* const kPattern = "C:\\MANY\\*.*";

fs::path BenchRoot() {
  return fs::temp_directory_path() / ("nuvw-bench-longfind-" + std::to_string(getpid()));
}

void MakeTree() {
  static bool made = false;
  if (made) return;
  made = true;
  const fs::path base = BenchRoot();
  benchdrive::UseDrive(base);
  fs::create_directories(base / "c" / "many");
  const char* const kinds[] = {"file%04d.dat",  "Report number %04d.txt",
                               "café %04d.txt", "문서 %04d.hwp",
                               "data%04d.csv",  "Photo %04d from the trip.jpeg"};
  for (int i = 0; i < kFiles; ++i) {
    char name[96];
    std::snprintf(name, sizeof name, kinds[i % 6], i);
    std::ofstream(base / "c" / "many" / name) << name;
  }
}

size_t ClassicListing() {
  dos::find_t f{};
  size_t count = 0;
  for (unsigned r = dos::_dos_findfirst(kPattern, 0x37, &f); r == 0; r = dos::_dos_findnext(&f))
    count += f.name[0] != 0;
  return count;
}

size_t LongListing() {
  dos::long_find_t f{};
  size_t count = 0;
  for (unsigned r = dos::LongFindFirst(kPattern, 0x37, &f); r == 0; r = dos::LongFindNext(&f))
    count += f.hostName[0] != 0;
  return count;
}

template <size_t (*List)()>
void BM_Listing(benchmark::State& state) {
  MakeTree();
  const bool fresh = state.range(0) != 0;
  for (auto _ : state) {
    if (fresh) dos::InvalidateAllDirTables();
    size_t count = List();
    if (count != kFiles + 2) state.SkipWithError("wrong count");  // "." and ".." too
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK_TEMPLATE(BM_Listing, ClassicListing)
    ->ArgName("fresh")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Listing, LongListing)
    ->ArgName("fresh")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
