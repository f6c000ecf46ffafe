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

// A small scene of every kind of drawing, for looking at (the file stays in the temp folder).
TEST_F(GdiTest, WritesADrawingSceneAsPng) {
  Make(320, 120);
  SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
  Rectangle(dc, 4, 4, 80, 40);
  RECT focus{8, 8, 76, 36};
  DrawFocusRect(dc, &focus);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Ellipse(dc, 90, 4, 102, 16);  // a radio button's circle
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Ellipse(dc, 93, 7, 99, 13);
  SelectObject(dc, GetStockObject(GRAY_BRUSH));
  Ellipse(dc, 110, 4, 170, 40);
  POINT tri[] = {{180, 40}, {210, 4}, {240, 40}};
  Polygon(dc, tri, 3);
  HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  SelectObject(dc, dotted);
  MoveTo(dc, 250, 4);
  LineTo(dc, 310, 40);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(dotted);
  LOGFONT lf{};
  GetObject(GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  HFONT bold = CreateFontIndirect(&lf);
  SelectObject(dc, bold);
  SetBkMode(dc, TRANSPARENT);
  std::string caption = win::ToCp932("太字 Bold ﾌｧｲﾙ");
  TextOut(dc, 4, 48, caption.data(), static_cast<int>(caption.size()));
  lf.lfWeight = FW_NORMAL;
  lf.lfItalic = 1;
  HFONT italic = CreateFontIndirect(&lf);
  SelectObject(dc, italic);
  std::string slanted = win::ToCp932("斜体 Italic ﾌｧｲﾙ");
  TextOut(dc, 160, 48, slanted.data(), static_cast<int>(slanted.size()));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(italic);
  DeleteObject(bold);
  std::string message =
      win::ToCp932("ディレクトリ情報の検索中です。しばらくお待ちください &Cancel");
  RECT box{4, 68, 200, 116};
  DrawText(dc, message.data(), -1, &box, DT_WORDBREAK | DT_CENTER);
  std::string path = ::testing::TempDir() + "gdi-scene.png";
  EXPECT_TRUE(gdi::WritePng(surface, path.c_str()));
}

}  // namespace
