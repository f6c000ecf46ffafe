#include "GdiFixture.h"

namespace {

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(GdiTest, TextRunsAreReportedInDeviceCoordinatesThenPainted) {
  Make(100, 40, RECT{0, 0, 30, 40}, POINT{5, 5});
  SetWindowOrg(dc, 0, 10);
  TextOut(dc, 4, 12, "abcdef", 6);
  ASSERT_EQ(sink.runs.size(), 1u);
  const RecordedRun& run = sink.runs[0];
  EXPECT_EQ(run.x, 4);
  EXPECT_EQ(run.y, 2);
  EXPECT_EQ(run.text, "abcdef");
  EXPECT_TRUE(Same(run.bounds, RECT{4, 2, 30, 18}));  // clipped at the DC's right edge
  ASSERT_EQ(sink.events, (std::vector<std::string>{"text", "paint"}));
  EXPECT_TRUE(Same(sink.painted[0], run.bounds));
}

TEST_F(GdiTest, DrawingOutsideTheClipReportsNothing) {
  Make(40, 40, RECT{0, 0, 20, 20});
  RECT outside{25, 25, 35, 35};
  FillRect(dc, &outside, StockBrush(BLACK_BRUSH));
  TextOut(dc, 30, 30, "x", 1);
  MoveTo(dc, 22, 0);
  LineTo(dc, 22, 40);
  EXPECT_TRUE(sink.events.empty());
  RECT partly{10, 10, 35, 35};
  FillRect(dc, &partly, StockBrush(BLACK_BRUSH));
  ASSERT_EQ(sink.painted.size(), 1u);
  EXPECT_TRUE(Same(sink.painted[0], RECT{10, 10, 20, 20}));
}

// Thin drawing (frames, lines) is reported as thin pieces, so a frame drawn round a text run
// does not count as drawn over it.
TEST_F(GdiTest, FramesAndLinesReportThinPieces) {
  RECT r{0, 0, 30, 20};
  FrameRect(dc, &r, StockBrush(BLACK_BRUSH));
  DrawFocusRect(dc, &r);
  MoveTo(dc, 0, 0);
  LineTo(dc, 30, 20);
  ASSERT_FALSE(sink.painted.empty());
  for (const RECT& p : sink.painted) {
    bool thin = p.right - p.left <= 4 || p.bottom - p.top <= 4;
    EXPECT_TRUE(thin) << p.left << "," << p.top << "," << p.right << "," << p.bottom;
  }
}

TEST_F(GdiTest, InvertingLeavesTextRunsStanding) {
  TextOut(dc, 0, 0, "ab", 2);
  sink.events.clear();
  RECT r{0, 0, 16, 16};
  InvertRect(dc, &r);
  PatBlt(dc, 0, 0, 16, 16, DSTINVERT);
  EXPECT_TRUE(sink.events.empty());
  PatBlt(dc, 0, 0, 16, 16, PATCOPY);
  EXPECT_EQ(sink.events.size(), 1u);
}

}  // namespace
