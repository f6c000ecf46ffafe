// A DC on a small white surface, a sink that records what it is told, and a way to read
// an area of the surface back as rows of characters for picture comparisons.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/gdi/DcTarget.h"
#include "platform/win/gdi/WinGdi.h"

struct RecordedRun {
  int x, y;
  std::string text;
  RECT bounds;
};

class RecordingSink : public gdi::DrawSink {
 public:
  void TextRun(int x, int y, std::string_view sjis, const RECT& bounds) override {
    runs.push_back({x, y, std::string(sjis), bounds});
    events.push_back("text");
  }
  void WideTextRun(int x, int y, std::string_view utf8, const RECT& bounds) override {
    runs.push_back({x, y, std::string(utf8), bounds});
    events.push_back("wide text");
  }
  void Painted(const RECT& bounds) override {
    painted.push_back(bounds);
    events.push_back("paint");
  }
  std::vector<RecordedRun> runs;
  std::vector<RECT> painted;
  std::vector<std::string> events;
};

class GdiTest : public ::testing::Test {
 protected:
  void SetUp() override { Make(32, 24); }
  void TearDown() override { DeleteDC(dc); }

  void Make(int w, int h, RECT clip = {0, 0, 10000, 10000}, POINT origin = {0, 0}) {
    if (dc) DeleteDC(dc);
    surface.resize(w, h, 0xFFFFFF);
    gdi::DcTarget target{&surface, origin, clip, &sink};
    dc = gdi::CreateTargetDC(target);
  }

  // Rows of the area: '.' white, '#' black, other colours by the table's letter.
  std::vector<std::string> Picture(int x, int y, int w, int h) const {
    std::vector<std::string> rows;
    for (int r = y; r < y + h; ++r) {
      std::string row;
      for (int c = x; c < x + w; ++c) row += Letter(surface.at(c, r));
      rows.push_back(row);
    }
    return rows;
  }
  static char Letter(uint32_t p) {
    switch (p) {
      case 0xFFFFFF:
        return '.';
      case 0x000000:
        return '#';
      case 0xFF0000:
        return 'r';
      case 0x00FF00:
        return 'g';
      case 0x0000FF:
        return 'b';
      case 0xC0C0C0:
        return 'l';
      case 0x808080:
        return 'm';
      default:
        return '?';
    }
  }
  // Pixels that are not white.
  int Inked() const {
    int n = 0;
    for (uint32_t p : surface.pixels) n += p != 0xFFFFFF;
    return n;
  }

  gdi::Surface surface;
  RecordingSink sink;
  HDC dc = nullptr;
};

using Rows = std::vector<std::string>;

inline HBRUSH StockBrush(int index) {
  return reinterpret_cast<HBRUSH>(GetStockObject(index));
}
