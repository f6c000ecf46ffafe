// Rectangle helpers: right and bottom are exclusive, empty rectangles take no part in unions.
#include "UserTestSupport.h"

namespace usertest {
namespace {

TEST(RectTest, IntersectAndUnion) {
  struct Case {
    RECT a;
    RECT b;
    BOOL intersects;
    RECT intersection;
    RECT unionRect;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 20, 20}, TRUE, {5, 5, 10, 10}, {0, 0, 20, 20}},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}, {0, 0, 20, 10}},  // touching only
      {{0, 0, 10, 10}, {3, 3, 3, 8}, FALSE, {0, 0, 0, 0}, {0, 0, 10, 10}},     // b is empty
      {{5, 5, 5, 5}, {20, 20, 30, 30}, FALSE, {0, 0, 0, 0}, {20, 20, 30, 30}},
  };
  for (const Case& c : cases) {
    RECT r;
    EXPECT_EQ(IntersectRect(&r, &c.a, &c.b), c.intersects);
    EXPECT_TRUE(SameRect(r, c.intersection));
    UnionRect(&r, &c.a, &c.b);
    EXPECT_TRUE(SameRect(r, c.unionRect))
        << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
}

TEST(RectTest, PointsOnTheRightAndBottomEdgesAreOutside) {
  RECT r{0, 0, 10, 10};
  EXPECT_TRUE(PtInRect(&r, {0, 0}));
  EXPECT_TRUE(PtInRect(&r, {9, 9}));
  EXPECT_FALSE(PtInRect(&r, {10, 5}));
  EXPECT_FALSE(PtInRect(&r, {5, 10}));
  EXPECT_FALSE(PtInRect(&r, {-1, 5}));
  RECT inverted{10, 10, 0, 0};
  EXPECT_TRUE(IsRectEmpty(&inverted));
  EXPECT_FALSE(PtInRect(&inverted, {5, 5}));
}

}  // namespace
}  // namespace usertest
