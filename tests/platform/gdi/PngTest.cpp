#include <cstdio>
#include <cstring>
#include <string>

#include "GdiFixture.h"
#include "platform/win/base/Cp932.h"

namespace {

// Japanese text in the system font and in a 12-pixel gothic, written out as a screenshot.
TEST_F(GdiTest, WritesJapaneseTextAsPng) {
  Make(400, 60);
  std::string line = win::ToCp932("NUV for Windows ﾌｧｲﾙ 日本語の表示 表ソ");
  TextOut(dc, 4, 4, line.data(), static_cast<int>(line.size()));
  LOGFONT lf{};
  lf.lfHeight = -12;
  std::strcpy(lf.lfFaceName, "IPAGothic");
  HFONT small = CreateFontIndirect(&lf);
  HGDIOBJ old = SelectObject(dc, small);
  SetTextColor(dc, RGB(0, 0, 255));
  TextOut(dc, 4, 30, line.data(), static_cast<int>(line.size()));
  SelectObject(dc, old);
  DeleteObject(small);

  std::string path = ::testing::TempDir() + "gdi-japanese-text.png";
  ASSERT_TRUE(gdi::WritePng(surface, path.c_str()));
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char head[8] = {};
  EXPECT_EQ(std::fread(head, 1, 8, f), 8u);
  std::fclose(f);
  EXPECT_EQ(std::memcmp(head, "\x89PNG\r\n\x1a\n", 8), 0);
  EXPECT_FALSE(gdi::WritePng(surface, 500, 0, 10, 10, path.c_str()));  // outside the surface
}

}  // namespace
