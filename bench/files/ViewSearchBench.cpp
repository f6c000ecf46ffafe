// The viewer and the file search: opening the viewer on 600-line files (Shift-JIS as it is,
// UTF-8 through its conversion), and the search walk over a 20,020-directory tree for a name
// that matches nothing (an 8.3 name, and a host name pattern of the long-name view), against
// find(1) -iname over the same directories in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/files/WholeTreeSearch.h"
#include "files/TViewerDialog.h"
#include "platform/dos/Dos.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"

namespace fs = std::filesystem;

namespace {

// 600 lines of a real text: the GPL's text where the system has it, else lines of its size.
std::string EnglishText() {
  std::ifstream in("/usr/share/common-licenses/GPL-3");
  std::stringstream s;
  s << in.rdbuf();
  std::string text, line;
  std::istringstream lines(s.str());
  for (int n = 0; n < 600; ++n) {
    if (!std::getline(lines, line))
      line = "  This program is free software: you can redistribute it and/or modify";
    text += line + "\r\n";
  }
  return text;
}

// 600 lines of Japanese prose with half-width katakana and tabs, as UTF-8.
std::string JapaneseText() {
  std::string text;
  for (int n = 0; n < 600; ++n) {
    text += std::to_string(n + 1) +
            "\t日本語の文章です。ﾌｧｲﾙの表示とタブの展開、漢字とひらがなとカタカナ。\r\n";
  }
  return text;
}

class BenchWorld {
 public:
  BenchWorld() {
    m_root = fs::temp_directory_path() / ("nuvw-view-search-bench-" + std::to_string(getpid()));
    fs::remove_all(m_root);
    fs::create_directories(m_root / "win");
    fs::create_directories(m_root / "scan");
    fs::create_directories(m_root / "text");
    setenv("NUVW_WINDIR", (m_root / "win").c_str(), 1);
    std::ofstream(m_root / "win" / "SYSTEM.INI")
        << "[boot]\r\n[Drives]\r\nC=" << (m_root / "scan").string()
        << "\r\nD=" << (m_root / "text").string() << "\r\n";
    dos::ReloadDrives();
    host::StartPlatform(&m_backend);
    // 20 x 20 x 49 leaves under 20 x 20 parents, each leaf with two files.
    char name[32];
    for (int a = 0; a < 20; ++a)
      for (int b = 0; b < 20; ++b)
        for (int c = 0; c < 49; ++c) {
          std::snprintf(name, sizeof name, "A%02d/B%02d/C%02d", a, b, c);
          fs::create_directories(m_root / "scan" / name);
          std::ofstream(m_root / "scan" / name / "README.TXT") << "x";
          std::ofstream(m_root / "scan" / name / "data.bin") << "y";
        }
    std::ofstream(m_root / "text" / "GPL.TXT", std::ios::binary) << EnglishText();
    std::ofstream(m_root / "text" / "SJIS.TXT", std::ios::binary) << win::ToCp932(JapaneseText());
    std::ofstream(m_root / "text" / "UTF8.TXT", std::ios::binary) << JapaneseText();
  }
  ~BenchWorld() {
    host::StopPlatform();
    fs::remove_all(m_root);
  }
  fs::path ScanRoot() const { return m_root / "scan"; }

 private:
  fs::path m_root;
  host::HeadlessBackend m_backend;
};

BenchWorld& World() {
  static BenchWorld world;
  return world;
}

void OpenViewer(benchmark::State& state, const char* path) {
  World();
  for (auto _ : state) {
    win::test::OnModalDialog(
        {44, ""}, [](const win::test::ModalInfo& d) { win::test::PressButton(d.dialog, IDOK); });
    TViewerDialog(nullptr, path).Execute();
  }
}

void BM_ViewerOpen600LinesEnglish(benchmark::State& state) {
  OpenViewer(state, "D:\\GPL.TXT");
}
BENCHMARK(BM_ViewerOpen600LinesEnglish)->Unit(benchmark::kMillisecond);

void BM_ViewerOpen600LinesShiftJis(benchmark::State& state) {
  OpenViewer(state, "D:\\SJIS.TXT");
}
BENCHMARK(BM_ViewerOpen600LinesShiftJis)->Unit(benchmark::kMillisecond);

void BM_ViewerOpen600LinesUtf8(benchmark::State& state) {
  OpenViewer(state, "D:\\UTF8.TXT");
}
BENCHMARK(BM_ViewerOpen600LinesUtf8)->Unit(benchmark::kMillisecond);

void Search(benchmark::State& state, bool diskReset, bool longNames = false) {
  World();
  WholeTreeSearch search(2, 21000);
  int found = 0;
  for (auto _ : state) {
    if (diskReset) dos::_dos_diskreset();
    found = search.Run(longNames ? "*nomatch*" : "NOMATCH.XYZ", longNames);
  }
  state.counters["directories"] = search.Directories();
  state.counters["found"] = found;
}

void BM_SearchTwentyThousandDirectories(benchmark::State& state) {
  Search(state, false);
}
BENCHMARK(BM_SearchTwentyThousandDirectories)->Unit(benchmark::kMillisecond);

// The same after the disk reset that makes the DOS layer forget the directories it read.
void BM_SearchTwentyThousandDirectoriesAfterDiskReset(benchmark::State& state) {
  Search(state, true);
}
BENCHMARK(BM_SearchTwentyThousandDirectoriesAfterDiskReset)->Unit(benchmark::kMillisecond);

// The long-name view's search: a host name pattern over the same tree, one long-name find a
// directory.
void BM_SearchTwentyThousandDirectoriesLongNames(benchmark::State& state) {
  Search(state, false, true);
}
BENCHMARK(BM_SearchTwentyThousandDirectoriesLongNames)->Unit(benchmark::kMillisecond);

void BM_FindNameTwentyThousandDirectories(benchmark::State& state) {
  std::string command =
      "find " + World().ScanRoot().string() + " -iname 'NOMATCH.XYZ' -type f > /dev/null";
  for (auto _ : state) {
    int r = std::system(command.c_str());
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FindNameTwentyThousandDirectories)->Unit(benchmark::kMillisecond);

}  // namespace
