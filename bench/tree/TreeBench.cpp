// The tree's hot paths: scanning a large drive (against find(1) over the same directories in
// the same run), full repaints of both views with 800 records, and one line move's repaint.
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
#include "platform/owl/TScroller.h"
#include "platform/owl/TWindow.h"
#include "tree/DriveTree.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

namespace fs = std::filesystem;

namespace {

// A temporary Windows directory and drive C: over `root`, with the platform up.
class BenchWorld {
 public:
  BenchWorld() {
    m_root = fs::temp_directory_path() / ("nuvw-tree-bench-" + std::to_string(getpid()));
    fs::remove_all(m_root);
    fs::create_directories(m_root / "win");
    fs::create_directories(m_root / "scan");
    fs::create_directories(m_root / "paint");
    setenv("NUVW_WINDIR", (m_root / "win").c_str(), 1);
    std::ofstream(m_root / "win" / "SYSTEM.INI")
        << "[boot]\r\n[Drives]\r\nC=" << (m_root / "scan").string()
        << "\r\nD=" << (m_root / "paint").string() << "\r\n";
    dos::ReloadDrives();
    host::StartPlatform(&m_backend);
    MakeScanTree();
    MakePaintTree();
  }
  ~BenchWorld() {
    host::StopPlatform();
    fs::remove_all(m_root);
  }
  fs::path ScanRoot() const { return m_root / "scan"; }

 private:
  // 20 x 20 x 49 leaves under 20 x 20 parents: 20,020 directories, three levels.
  void MakeScanTree() {
    char name[16];
    for (int a = 0; a < 20; ++a)
      for (int b = 0; b < 20; ++b)
        for (int c = 0; c < 49; ++c) {
          std::snprintf(name, sizeof name, "A%02d/B%02d/C%02d", a, b, c);
          fs::create_directories(m_root / "scan" / name);
        }
  }
  // 20 directories of 39 each: 800 directories and the root.
  void MakePaintTree() {
    char name[16];
    for (int a = 0; a < 20; ++a)
      for (int b = 0; b < 39; ++b) {
        std::snprintf(name, sizeof name, "P%02d/Q%02d", a, b);
        fs::create_directories(m_root / "paint" / name);
      }
  }

  fs::path m_root;
  host::HeadlessBackend m_backend;
};

BenchWorld& World() {
  static BenchWorld world;
  return world;
}

void BM_ScanTwentyThousandDirectories(benchmark::State& state) {
  World();
  Program().Buffer = 21000;
  DriveTree tree;
  tree.SetDrive(2);
  tree.SetSearchLevel(32);
  for (auto _ : state) {
    int r = tree.Build();
    benchmark::DoNotOptimize(r);
  }
  state.counters["records"] = tree.Count();
}
BENCHMARK(BM_ScanTwentyThousandDirectories)->Unit(benchmark::kMillisecond);

void BM_FindTwentyThousandDirectories(benchmark::State& state) {
  std::string command = "find " + World().ScanRoot().string() + " -maxdepth 32 -type d > /dev/null";
  for (auto _ : state) {
    int r = std::system(command.c_str());
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FindTwentyThousandDirectories)->Unit(benchmark::kMillisecond);

// The two views in a host window, over drive D:'s 800 directories (or C:'s 20,021), sized as
// the frame lays them out.
struct PaintSetup {
  explicit PaintSetup(bool large = false) {
    World();
    Program().Buffer = large ? 21000 : 800;
    tree.SetDrive(large ? 2 : 3);
    tree.SetSearchLevel(large ? 32 : 2);
    tree.Build();
    host = new TWindow(nullptr, "host");
    host->Attr.W = 800;
    host->Attr.H = 600;
    horz = new THorzTreeView(host);
    vert = new TVertTreeView(host);
    for (TWindow* v : {static_cast<TWindow*>(horz), static_cast<TWindow*>(vert)}) {
      v->Attr.W = 768;
      v->Attr.H = 317;
    }
    host->Create();
    host->Show(SW_SHOW);
    horz->SetTree(&tree);
    vert->SetTree(&tree);
    horz->SetTreeRange(tree.MaxX(), tree.MaxY());
    vert->SetRanges();
  }
  ~PaintSetup() { delete host; }
  DriveTree tree;
  TWindow* host = nullptr;
  THorzTreeView* horz = nullptr;
  TVertTreeView* vert = nullptr;
};

void FullRepaints(benchmark::State& state, bool horizontal) {
  PaintSetup s;
  TWindow* view = horizontal ? static_cast<TWindow*>(s.horz) : static_cast<TWindow*>(s.vert);
  view->Show(SW_SHOW);
  s.tree.Select(400);
  if (horizontal)
    s.horz->ScrollToRecord(400);
  else
    s.vert->ScrollToLine(400);
  for (auto _ : state) {
    InvalidateRect(view->HWindow, nullptr, TRUE);
    UpdateWindow(view->HWindow);
  }
  state.counters["records"] = s.tree.Count();
}

void BM_HorizontalFullRepaint(benchmark::State& state) {
  FullRepaints(state, true);
}
BENCHMARK(BM_HorizontalFullRepaint)->Unit(benchmark::kMicrosecond);

void BM_VerticalFullRepaint(benchmark::State& state) {
  FullRepaints(state, false);
}
BENCHMARK(BM_VerticalFullRepaint)->Unit(benchmark::kMicrosecond);

// One LineDown and its repaint, then a LineUp back (so the view stays put): half the time is
// one move.
void BM_VerticalLineDownAndBack(benchmark::State& state) {
  PaintSetup s;
  s.vert->Show(SW_SHOW);
  s.tree.Select(400);
  s.vert->ScrollToLine(395);
  UpdateWindow(s.vert->HWindow);
  for (auto _ : state) {
    s.vert->LineDown();
    UpdateWindow(s.vert->HWindow);
    s.vert->LineUp();
    UpdateWindow(s.vert->HWindow);
  }
}
BENCHMARK(BM_VerticalLineDownAndBack)->Unit(benchmark::kMicrosecond);

// One key move in the horizontal tree of 20,021 directories and its repaint, then back (half
// the time is one move): every record is a candidate for a box or a line.
void BM_HorizontalKeyMoveTwentyThousand(benchmark::State& state) {
  static PaintSetup s(true);
  s.horz->Show(SW_SHOW);
  const int start = s.tree.Count() / 2;
  s.tree.Select(start);
  s.horz->ScrollToRecord(start);
  UpdateWindow(s.horz->HWindow);
  for (auto _ : state) {
    s.horz->MoveRight();
    UpdateWindow(s.horz->HWindow);
    s.horz->MoveLeft();
    UpdateWindow(s.horz->HWindow);
  }
  state.counters["records"] = s.tree.Count();
}
BENCHMARK(BM_HorizontalKeyMoveTwentyThousand)->Unit(benchmark::kMillisecond);

// The root's children are the widest lines: moving among them repaints the top row.
void BM_HorizontalKeyMoveTwentyThousandTopRow(benchmark::State& state) {
  static PaintSetup s(true);
  s.horz->Show(SW_SHOW);
  s.tree.Select(1);
  s.horz->ScrollToRecord(1);
  UpdateWindow(s.horz->HWindow);
  for (auto _ : state) {
    s.horz->MoveRight();
    UpdateWindow(s.horz->HWindow);
    s.horz->MoveLeft();
    UpdateWindow(s.horz->HWindow);
  }
}
BENCHMARK(BM_HorizontalKeyMoveTwentyThousandTopRow)->Unit(benchmark::kMillisecond);

}  // namespace
