// Drawing speed of the software GDI: text runs, rectangle fills and a whole-screen repaint.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win/base/Cp932.h"
#include "platform/win/gdi/DcTarget.h"
#include "platform/win/gdi/FontFace.h"
#include "platform/win/gdi/WinGdi.h"

namespace {

struct Screen {
  Screen(int w, int h) : surface(w, h) {
    dc = gdi::CreateTargetDC(gdi::DcTarget{&surface, {0, 0}, {0, 0, w, h}, nullptr});
  }
  ~Screen() { DeleteDC(dc); }
  gdi::Surface surface;
  HDC dc;
};

// Twelve characters, half of them full-width: a typical file-list or tree label.
std::string MixedRun() {
  return win::ToCp932("AB日本CD語表EFソG");
}

void BM_TextRuns(benchmark::State& state) {
  Screen screen(1024, 768);
  std::string run = MixedRun();
  int len = static_cast<int>(run.size());
  SIZE size{};
  GetTextExtentPoint(screen.dc, run.data(), len, &size);
  TextOut(screen.dc, 0, 0, run.data(), len);  // glyphs cached before timing
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      TextOut(screen.dc, (i % 5) * 200, (i / 5 % 48) * 16, run.data(), len);
    }
    benchmark::ClobberMemory();
  }
  double cellPixels = 1000.0 * size.cx * size.cy;
  state.counters["glyph_px_per_s"] =
      benchmark::Counter(cellPixels, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TextRuns)->Unit(benchmark::kMicrosecond);

void BM_FillRects(benchmark::State& state) {
  Screen screen(1024, 768);
  HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      RECT r{(i * 37) % 900, (i * 53) % 700, (i * 37) % 900 + 100, (i * 53) % 700 + 20};
      FillRect(screen.dc, &r, brush);
    }
    benchmark::ClobberMemory();
  }
  DeleteObject(brush);
}
BENCHMARK(BM_FillRects)->Unit(benchmark::kMicrosecond);

// A whole screen painted: background, then 48 lines of 128 half-width-cell text.
void BM_FullRepaint(benchmark::State& state) {
  Screen screen(1024, 768);
  std::vector<std::string> lines;
  for (int i = 0; i < 48; ++i) {
    std::string line = win::ToCp932("README  TXT       1,234 26-12-20  9:41  A   ファイル表示 ");
    while (line.size() < 128) line += 'x';
    lines.push_back(line.substr(0, 128));
  }
  RECT all{0, 0, 1024, 768};
  HBRUSH white = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  for (auto _ : state) {
    FillRect(screen.dc, &all, white);
    for (int i = 0; i < 48; ++i) TextOut(screen.dc, 0, i * 16, lines[i].data(), 128);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// The first drawing of many different characters: every glyph rendered by FreeType once.
void BM_FirstGlyphs(benchmark::State& state) {
  gdi::FaceSource source;
  source.path = "/usr/share/fonts/X11/misc/unifont.pcf.gz";
  source.bitmapStrike = true;
  for (auto _ : state) {
    std::shared_ptr<gdi::FontFace> face = gdi::FontFace::Open(source);
    if (!face) {
      state.SkipWithError("no system font file");
      break;
    }
    for (int i = 0; i < 1000; ++i) {
      uint16_t code = static_cast<uint16_t>(0x8890 + (i / 94) * 256 + i % 94);  // kanji rows
      benchmark::DoNotOptimize(face->GlyphFor(code).width);
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FirstGlyphs)->Unit(benchmark::kMillisecond);

}  // namespace
