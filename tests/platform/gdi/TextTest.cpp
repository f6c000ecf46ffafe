#include <cstring>

#include "GdiFixture.h"

namespace {

TEST_F(GdiTest, SystemFontCellsAreEightBySixteen) {
  SIZE size{};
  ASSERT_TRUE(GetTextExtentPoint(dc, "O", 1, &size));
  EXPECT_EQ(size.cx, 8);
  EXPECT_EQ(size.cy, 16);
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAscent, 14);
  EXPECT_EQ(tm.tmAveCharWidth, 8);
}

}  // namespace
