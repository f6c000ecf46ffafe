#include "GdiFixture.h"

namespace {

TEST_F(GdiTest, RectangleOutlineStopsShortOfRightAndBottom) {
  SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
  Rectangle(dc, 1, 1, 6, 5);
  EXPECT_EQ(Picture(0, 0, 7, 6), (Rows{
                                     ".......",
                                     ".#####.",
                                     ".#lll#.",
                                     ".#lll#.",
                                     ".#####.",
                                     ".......",
                                 }));
}

TEST_F(GdiTest, RectangleWithoutPenOrBrush) {
  struct Case {
    int pen, brush;
    Rows expected;
  } cases[] = {
      // Without a pen the filled area loses its right column and bottom row.
      {NULL_PEN, GRAY_BRUSH, {"......", ".mmm..", ".mmm..", "......", "......"}},
      {BLACK_PEN, NULL_BRUSH, {"......", ".####.", ".#..#.", ".####.", "......"}},
      {NULL_PEN, NULL_BRUSH, {"......", "......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    Make(6, 5);
    SelectObject(dc, GetStockObject(c.pen));
    SelectObject(dc, GetStockObject(c.brush));
    Rectangle(dc, 1, 1, 5, 4);
    EXPECT_EQ(Picture(0, 0, 6, 5), c.expected) << c.pen << "/" << c.brush;
  }
}

TEST_F(GdiTest, LinesLeaveOutTheirLastPixelInEveryDirection) {
  MoveTo(dc, 0, 0);
  LineTo(dc, 4, 0);
  LineTo(dc, 4, 3);
  MoveTo(dc, 9, 3);  // right to left and bottom to top
  LineTo(dc, 6, 0);
  EXPECT_EQ(Picture(0, 0, 10, 4), (Rows{
                                      "#####.....",
                                      "....#..#..",
                                      "....#...#.",
                                      ".........#",
                                  }));
  EXPECT_EQ(LOWORD(GetCurrentPosition(dc)), 6);
}

TEST_F(GdiTest, DottedPenAlternatesPixelsAndFillsGapsWhenOpaque) {
  HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  SelectObject(dc, dotted);
  SetBkColor(dc, RGB(255, 0, 0));
  MoveTo(dc, 0, 0);
  LineTo(dc, 7, 0);
  SetBkMode(dc, TRANSPARENT);
  MoveTo(dc, 0, 1);
  LineTo(dc, 7, 1);
  // A dotted rectangle keeps the pattern going round its corners.
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, 0, 3, 5, 7);
  EXPECT_EQ(Picture(0, 0, 7, 7), (Rows{
                                     "#r#r#r#",
                                     "#.#.#.#",
                                     ".......",
                                     "#.#.#..",
                                     ".......",
                                     "#...#..",
                                     ".#.#...",
                                 }));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(dotted);
}

TEST_F(GdiTest, WidePenAndInvertingPenMix) {
  HPEN wide = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  SelectObject(dc, wide);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, 0, 0, 6, 5);
  EXPECT_EQ(Picture(0, 0, 6, 5), (Rows{"######", "######", "##..##", "######", "######"}));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(wide);

  Make(8, 2);
  SetROP2(dc, R2_NOT);
  MoveTo(dc, 0, 0);
  LineTo(dc, 8, 0);
  EXPECT_EQ(Picture(0, 0, 8, 1), (Rows{"########"}));
  MoveTo(dc, 0, 0);
  LineTo(dc, 8, 0);  // a second pass takes the line away
  EXPECT_EQ(Inked(), 0);
}

TEST_F(GdiTest, EllipsesAndPolygonsKeepToTheirBounds) {
  SelectObject(dc, GetStockObject(GRAY_BRUSH));
  Ellipse(dc, 0, 0, 6, 6);
  SelectObject(dc, GetStockObject(NULL_PEN));
  POINT square[] = {{8, 1}, {12, 1}, {12, 4}, {8, 4}};
  Polygon(dc, square, 4);  // without a pen: the same pixels FillRect covers
  POINT tri[] = {{14, 0}, {18, 4}, {14, 4}};
  Polygon(dc, tri, 3);
  EXPECT_EQ(Picture(0, 0, 19, 6), (Rows{
                                      ".####..............",
                                      "#mmmm#..mmmm..m....",
                                      "#mmmm#..mmmm..mm...",
                                      "#mmmm#..mmmm..mmm..",
                                      "#mmmm#.............",
                                      ".####..............",
                                  }));
  Make(8, 3);
  POINT zigzag[] = {{0, 0}, {3, 0}, {3, 2}, {7, 2}};
  Polyline(dc, zigzag, 4);
  EXPECT_EQ(Picture(0, 0, 8, 3), (Rows{"####....", "...#....", "...####."}));
}

TEST_F(GdiTest, FillsFramesAndInversions) {
  RECT r{1, 1, 5, 4};
  FillRect(dc, &r, StockBrush(LTGRAY_BRUSH));
  RECT f{0, 0, 6, 5};
  FrameRect(dc, &f, StockBrush(BLACK_BRUSH));
  RECT inv{3, 2, 8, 3};
  InvertRect(dc, &inv);
  EXPECT_EQ(Picture(0, 0, 8, 5), (Rows{
                                     "######..",
                                     "#llll#..",
                                     "#ll??.##",
                                     "#llll#..",
                                     "######..",
                                 }));
  InvertRect(dc, &inv);
  EXPECT_EQ(Picture(0, 2, 8, 1), (Rows{"#llll#.."}));
}

TEST_F(GdiTest, PatternBrushesTileFromTheBrushOrigin) {
  // A checkerboard: 0 bits take the text colour, 1 bits the background colour.
  const BYTE bits[] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
  HBITMAP mono = CreateBitmap(8, 8, 1, 1, bits);
  HBRUSH checker = CreatePatternBrush(mono);
  DeleteObject(mono);  // the brush keeps its own copy
  SetTextColor(dc, RGB(255, 0, 0));
  RECT r{0, 0, 4, 2};
  FillRect(dc, &r, checker);
  SetBrushOrg(dc, 1, 0);
  RECT shifted{5, 0, 9, 2};
  FillRect(dc, &shifted, checker);
  EXPECT_EQ(Picture(0, 0, 9, 2), (Rows{".r.r..r.r", "r.r..r.r."}));
  DeleteObject(checker);

  Make(32, 24);
  RECT all{0, 0, 10, 3};
  FillRect(dc, &all, StockBrush(GRAY_BRUSH));
  HBRUSH cross = CreateHatchBrush(HS_CROSS, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  FillRect(dc, &all, cross);  // only the lines
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(0, 0, 255));
  RECT right{8, 0, 10, 3};
  FillRect(dc, &right, cross);  // lines and background
  EXPECT_EQ(Picture(0, 0, 10, 3), (Rows{"##########", "#mmmmmmm#b", "#mmmmmmm#b"}));
  LOGBRUSH lb{};
  GetObject(cross, sizeof lb, &lb);
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_HATCHED));
  DeleteObject(cross);
}

TEST_F(GdiTest, PatBltUsesTheSelectedBrush) {
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  PatBlt(dc, 4, 1, -3, 2, PATCOPY);  // a negative width reaches to the left
  PatBlt(dc, 5, 0, 2, 1, BLACKNESS);
  PatBlt(dc, 2, 1, 1, 1, DSTINVERT);
  EXPECT_EQ(Picture(0, 0, 7, 3), (Rows{".....##", ".#.#...", ".###..."}));
}

TEST_F(GdiTest, FocusRectIsDottedAndGoesAwayWhenDrawnAgain) {
  RECT r{0, 0, 6, 4};
  DrawFocusRect(dc, &r);
  EXPECT_EQ(Picture(0, 0, 6, 4), (Rows{"#.#.#.", ".....#", "#.....", ".#.#.#"}));
  DrawFocusRect(dc, &r);
  EXPECT_EQ(Inked(), 0);
}

TEST_F(GdiTest, PixelsOutsideTheClipAreNeverTouched) {
  Make(10, 6, RECT{2, 1, 7, 5});
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Rectangle(dc, -5, -5, 20, 20);
  EXPECT_EQ(Picture(0, 0, 10, 6), (Rows{
                                      "..........",
                                      "..#####...",
                                      "..#####...",
                                      "..#####...",
                                      "..#####...",
                                      "..........",
                                  }));
  EXPECT_EQ(SetPixel(dc, 0, 0, RGB(0, 0, 0)), static_cast<COLORREF>(-1));
  EXPECT_EQ(GetPixel(dc, 3, 2), RGB(0, 0, 0));
}

// A line mostly outside the clip is not stepped pixel by pixel there, yet the pixels inside
// are exactly those of the whole line, solid or dotted, in every direction.
TEST_F(GdiTest, LinesCutByTheClipKeepTheirPixelsInside) {
  struct Case {
    int x0, y0, x1, y1;
  } cases[] = {
      {-3000, 2, 40, 17},   {45, 1, -2500, 20},    {7, -4000, 20, 23}, {30, 3000, 3, -1},
      {-900, -900, 60, 60}, {-20000, 5, 20000, 9}, {12, -50, 12, 70},  {0, 0, 31, 23},
  };
  const RECT clip{9, 4, 23, 19};
  for (bool dotted : {false, true}) {
    for (const Case& c : cases) {
      std::vector<std::string> pictures[2];
      for (int clipped = 0; clipped < 2; ++clipped) {
        Make(32, 24, clipped ? clip : RECT{-100000, -100000, 100000, 100000});
        HPEN pen = CreatePen(dotted ? PS_DOT : PS_SOLID, 1, RGB(0, 0, 0));
        HGDIOBJ old = SelectObject(dc, pen);
        SetBkColor(dc, RGB(255, 0, 0));
        MoveTo(dc, c.x0, c.y0);
        LineTo(dc, c.x1, c.y1);
        LineTo(dc, c.x0, c.y1);  // the pattern goes on after the cut line
        SelectObject(dc, old);
        DeleteObject(pen);
        pictures[clipped] =
            Picture(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
      }
      EXPECT_EQ(pictures[1], pictures[0]) << (dotted ? "dotted " : "solid ") << c.x0 << "," << c.y0
                                          << " to " << c.x1 << "," << c.y1;
    }
  }
}

TEST_F(GdiTest, IntersectAndExcludeClipAreUndoneByRestoreDC) {
  Make(8, 3);
  int saved = SaveDC(dc);
  IntersectClipRect(dc, 1, 0, 7, 3);
  ExcludeClipRect(dc, 1, 0, 3, 3);
  RECT box{};
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 3);
  EXPECT_EQ(box.right, 7);
  PatBlt(dc, 0, 0, 8, 1, BLACKNESS);
  RestoreDC(dc, saved);
  PatBlt(dc, 0, 1, 8, 1, BLACKNESS);
  EXPECT_EQ(Picture(0, 0, 8, 2), (Rows{"...####.", "########"}));
}

TEST_F(GdiTest, WindowAndViewportOriginsMoveTheDrawing) {
  // The target's device origin places the DC on the surface (a child window, say).
  Make(12, 4, RECT{0, 0, 8, 4}, POINT{3, 0});
  SetWindowOrg(dc, 10, 0);  // scrolled: logical x 10 is device x 0
  SetViewportOrg(dc, 1, 1);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  PatBlt(dc, 10, 0, 2, 2, PATCOPY);
  EXPECT_EQ(Picture(0, 0, 12, 4),
            (Rows{"............", "....##......", "....##......", "............"}));
  POINT p{4, 1};
  DPtoLP(dc, &p, 1);
  EXPECT_EQ(p.x, 13);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(LOWORD(SetWindowOrg(dc, 0, 0)), 10);
}

TEST_F(GdiTest, WildCoordinatesNeitherOverflowNorRunAway) {
  const int big = 2000000000;
  SetWindowOrg(dc, -big, -big);
  MoveTo(dc, big, big);
  LineTo(dc, -big, -big);
  Ellipse(dc, -big, -big, big, big);
  POINT far[] = {{-big, 0}, {big, 5}, {0, big}};
  Polygon(dc, far, 3);
  Rectangle(dc, -big, -big, big, big);
  TextOut(dc, big, big, "x", 1);
  SetWindowOrg(dc, 0, 0);
  SetPixel(dc, 1, 1, RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 0, 0));
}

}  // namespace
