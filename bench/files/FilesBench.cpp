// The file screen's hot paths: reading a full listing (against the host's own readdir and
// lstat of the same directory), repainting a window of 60 lines, sorting 1,600 records.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/ProgramValues.h"
#include "files/FileLinePaint.h"
#include "files/ReadEntries.h"
#include "files/SortRecords.h"
#include "platform/dos/DirHandles.h"
#include "platform/dos/DirTable.h"
#include "platform/dos/Dos.h"
#include "platform/win/user/Backend.h"
#include "platform/win/user/WinUser.h"
#include "platform/win/user/WindowSystem.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 1600;  // with ".." the listing's default capacity of 1,601

// A drive C: whose directory BIG holds 1,600 files: every other one has a long name, which
// DOS sees through its short alias.
struct BenchDrive {
  fs::path root;
  BenchDrive() {
    root = fs::temp_directory_path() / ("nuvw-files-bench-" + std::to_string(getpid()));
    fs::create_directories(root / "win");
    fs::create_directories(root / "c" / "big");
    std::ofstream(root / "win" / "SYSTEM.INI")
        << "[Drives]\r\nC=" << (root / "c").string() << "\r\n";
    setenv("NUVW_WINDIR", (root / "win").c_str(), 1);
    for (int i = 0; i < kFiles; ++i) {
      char name[64];
      if (i % 2)
        std::snprintf(name, sizeof name, "Long file name %04d.text", i);
      else
        std::snprintf(name, sizeof name, "F%04d.DAT", i);
      std::ofstream(root / "c" / "big" / name) << std::string(static_cast<size_t>(i % 97), 'x');
    }
    dos::ReloadDrives();
  }
  ~BenchDrive() {
    fs::remove_all(root);
    unsetenv("NUVW_WINDIR");
  }
};

BenchDrive& Drive() {
  static BenchDrive drive;
  return drive;
}

ListingRequest BigRequest() {
  return {"C:\\BIG", "*.*", true, 39, 2 * 800 + 1};
}

void BM_ReadList1601(benchmark::State& state) {
  Drive();
  std::vector<FileEntry> records(1601);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DriveFreeBytes("C:\\BIG"));
    ListingResult r = ReadEntries(BigRequest(), records.data());
    if (r.count != 1601) state.SkipWithError("short listing");
  }
}
BENCHMARK(BM_ReadList1601)->Unit(benchmark::kMillisecond);

// The same after the disk reset that makes the DOS layer forget what it had read.
void BM_ReadList1601AfterDiskReset(benchmark::State& state) {
  Drive();
  std::vector<FileEntry> records(1601);
  for (auto _ : state) {
    dos::_dos_diskreset();
    benchmark::DoNotOptimize(DriveFreeBytes("C:\\BIG"));
    ReadEntries(BigRequest(), records.data());
  }
}
BENCHMARK(BM_ReadList1601AfterDiskReset)->Unit(benchmark::kMillisecond);

// Cold for the DOS layer: the first listing of the directory in a run (names, aliases,
// statuses and attributes all read afresh); the host's own caches stay warm, as they do for
// the readdir and lstat below.
void BM_ReadList1601Cold(benchmark::State& state) {
  Drive();
  std::vector<FileEntry> records(1601);
  for (auto _ : state) {
    dos::ForgetDirTables();
    dos::CloseDirHandles();
    benchmark::DoNotOptimize(DriveFreeBytes("C:\\BIG"));
    ReadEntries(BigRequest(), records.data());
  }
}
BENCHMARK(BM_ReadList1601Cold)->Unit(benchmark::kMillisecond);

void BM_ReaddirLstat1601(benchmark::State& state) {
  std::string dir = (Drive().root / "c" / "big").string();
  for (auto _ : state) {
    DIR* d = opendir(dir.c_str());
    int n = 0;
    while (dirent* e = readdir(d)) {
      struct stat st;
      std::string path = dir + "/" + e->d_name;
      if (lstat(path.c_str(), &st) == 0) ++n;
    }
    closedir(d);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_ReaddirLstat1601)->Unit(benchmark::kMillisecond);

// ---- Paint

class BenchBackend : public win::Backend {
 public:
  uint32_t Now() override { return 0; }
  void WaitForEvents(std::optional<uint32_t>) override {}
  void PollEvents() override {}
  void Present(const gdi::Surface&, const RECT&) override {}
  SIZE ScreenSize() override { return {1024, 1100}; }
  void FrameCaptionChanged(const std::string&) override {}
  void FrameShow(int) override {}
  void FrameMoved(const RECT&) override {}
  void SetCursorShape(int) override {}
  void SetClipboardText(const std::string&) override {}
  std::string GetClipboardText() override { return {}; }
};

std::vector<FileEntry> g_lines;
HFONT g_font = nullptr;

std::vector<FileEntry> SampleListing(int count) {
  std::vector<FileEntry> r(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "FILE%04d.TXT", (i * 7919) % 10000);
    FillEntry(r[static_cast<size_t>(i)], name, i < 5 ? 0x10 : 0x21,
              static_cast<uint16_t>((45 << 9) | (6 << 5) | 17), static_cast<uint16_t>(9 << 11),
              static_cast<uint32_t>(i) * 104729u);
    if (i % 4 == 0 && i >= 5) r[static_cast<size_t>(i)].State |= FE_MARKED;
  }
  r[3].State |= FE_CURSOR;
  return r;
}

// What the file window's paint does for every line of the update rectangle.
LRESULT ListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_PAINT) return DefWindowProc(hwnd, msg, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  HGDIOBJ oldFont = SelectObject(dc, g_font);
  SetBkMode(dc, TRANSPARENT);
  RECT client;
  GetClientRect(hwnd, &client);
  static HBRUSH window = CreateSolidBrush(RGB(255, 255, 255));
  static HBRUSH highlight = CreateSolidBrush(RGB(0, 0, 128));
  FileLineStyle style{
      window,      highlight, RGB(0, 0, 0), RGB(255, 255, 255), CreatePen(PS_DOT, 1, RGB(0, 0, 0)),
      client.right};
  const int lineH = Metrics().CharH + 1;
  for (int i = 0; i < static_cast<int>(g_lines.size()) && i * lineH < ps.rcPaint.bottom; ++i)
    PaintFileLine(dc, g_lines[static_cast<size_t>(i)], i * lineH, style);
  DeleteObject(style.cursorPen);
  SelectObject(dc, oldFont);
  EndPaint(hwnd, &ps);
  return 0;
}

void BM_RepaintFileWindow60Lines(benchmark::State& state) {
  BenchBackend backend;
  win::InitWindowSystem(&backend);
  LOGFONT lf{};
  lf.lfHeight = -12;
  lf.lfWidth = -8;
  lstrcpyn(lf.lfFaceName, "System", LF_FACESIZE);
  g_font = CreateFontIndirect(&lf);
  SetDisplayMetrics(8, 16, 8, 16);
  g_lines = SampleListing(60);
  WNDCLASS wc{};
  wc.lpfnWndProc = ListProc;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "BenchFileList";
  RegisterClass(&wc);
  HWND list = CreateWindow("BenchFileList", "", WS_POPUP | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 0,
                           0, 768, 60 * 17 + 2, nullptr, nullptr, nullptr, nullptr);
  UpdateWindow(list);
  for (auto _ : state) {
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
  }
  DestroyWindow(list);
  DeleteObject(g_font);
  win::ShutdownWindowSystem();
}
BENCHMARK(BM_RepaintFileWindow60Lines)->Unit(benchmark::kMicrosecond);

// ---- Sort

void BM_SortByName1600(benchmark::State& state) {
  const std::vector<FileEntry> listing = SampleListing(1600);
  std::vector<FileEntry> records;
  SortFlags byName;
  byName.name = 1;
  for (auto _ : state) {
    records = listing;
    SortRecords(records.data(), static_cast<int>(records.size()), byName);
    benchmark::DoNotOptimize(records.data());
  }
}
BENCHMARK(BM_SortByName1600)->Unit(benchmark::kMicrosecond);

}  // namespace
