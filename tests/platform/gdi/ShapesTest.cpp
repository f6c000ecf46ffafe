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

TEST_F(GdiTest, LineLeavesOutItsLastPixel) {
  MoveTo(dc, 0, 0);
  LineTo(dc, 4, 0);
  LineTo(dc, 4, 3);
  EXPECT_EQ(Picture(0, 0, 6, 4), (Rows{
                                     "#####.",
                                     "....#.",
                                     "....#.",
                                     "......",
                                 }));
}

}  // namespace
