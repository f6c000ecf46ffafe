#include "GdiFixture.h"

namespace {

// A memory DC holding a colour bitmap made from a small picture ('#' black, 'r' red, '.' white).
struct MemoryPicture {
  explicit MemoryPicture(const Rows& rows) {
    gdi::Surface pixels(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        char c = rows[y][x];
        pixels.row(y)[x] = c == '#' ? 0x000000 : c == 'r' ? 0xFF0000 : 0xFFFFFF;
      }
    }
    bitmap = gdi::CreateBitmapFromSurface(pixels);
    dc = CreateCompatibleDC(nullptr);
    old = SelectObject(dc, bitmap);
  }
  ~MemoryPicture() {
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  HBITMAP bitmap;
  HDC dc;
  HGDIOBJ old;
};

TEST_F(GdiTest, BitBltCopiesAndCombines) {
  MemoryPicture src({"#r.", "..#"});
  BitBlt(dc, 1, 1, 3, 2, src.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(Picture(0, 0, 5, 4), (Rows{".....", ".#r..", "...#.", "....."}));
  Make(32, 24);
  BitBlt(dc, 1, 1, 3, 2, src.dc, 0, 0, SRCINVERT);
  EXPECT_EQ(Picture(1, 1, 3, 2), (Rows{".?#", "##."}));
  BitBlt(dc, 1, 1, 3, 2, src.dc, 0, 0, SRCINVERT);  // a second pass takes it away
  EXPECT_EQ(Inked(), 0);
  BitBlt(dc, 0, 0, 2, 1, src.dc, 1, 1, NOTSRCCOPY);
  EXPECT_EQ(Picture(0, 0, 3, 1), (Rows{"#.."}));
  BitBlt(dc, 0, 0, 2, 1, src.dc, 0, 0, SRCAND);  // black stays, red masks to red
  EXPECT_EQ(Picture(0, 0, 3, 1), (Rows{"#r."}));
  // Both sides go through their DC's origins.
  Make(32, 24);
  SetWindowOrg(dc, 5, 0);
  SetViewportOrg(src.dc, 0, -1);
  BitBlt(dc, 6, 0, 3, 1, src.dc, 0, 1, SRCCOPY);
  EXPECT_EQ(Picture(0, 0, 5, 1), (Rows{".#r.."}));
}

TEST_F(GdiTest, StretchBltPicksNearestPixelsAndMirrors) {
  MemoryPicture src({"#r", ".#"});
  StretchBlt(dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(Picture(0, 0, 4, 4), (Rows{"##rr", "##rr", "..##", "..##"}));
  Make(32, 24);
  StretchBlt(dc, 0, 0, 1, 1, src.dc, 0, 0, 2, 2, SRCCOPY);  // shrinking
  // A negative width mirrors; the area then reaches leftwards from x (3, 2).
  StretchBlt(dc, 3, 0, -2, 2, src.dc, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(Picture(0, 0, 4, 2), (Rows{"#.r#", "..#."}));
}

TEST_F(GdiTest, HugeBlitsReadOnlyWhatTheyShow) {
  MemoryPicture src({"#r", ".#"});
  EXPECT_TRUE(StretchBlt(dc, 0, 0, 4, 4, src.dc, 0, 0, 1000000000, 1000000000, SRCCOPY));
  EXPECT_EQ(Picture(0, 0, 1, 1), (Rows{"."}));  // far outside the source: white
  EXPECT_TRUE(
      BitBlt(dc, -1000000, -1000000, 2000000, 2000000, src.dc, -1000000, -1000000, SRCCOPY));
  EXPECT_EQ(Picture(0, 0, 3, 2), (Rows{"#r.", ".#."}));
}

TEST_F(GdiTest, BlitWithinOneSurfaceScrollsSafely) {
  MemoryPicture src({"#r#r#"});
  BitBlt(dc, 0, 0, 5, 1, src.dc, 0, 0, SRCCOPY);
  BitBlt(dc, 1, 0, 5, 1, dc, 0, 0, SRCCOPY);  // overlapping move to the right
  EXPECT_EQ(Picture(0, 0, 7, 1), (Rows{"##r#r#."}));
}

TEST_F(GdiTest, MonochromeBitmapsTakeTextAndBackgroundColours) {
  const BYTE bits[] = {0xA0, 0x00, 0x40, 0x00};  // rows padded to a word: "#.#" / ".#."
  HBITMAP mono = CreateBitmap(3, 2, 1, 1, bits);
  BITMAP info{};
  ASSERT_EQ(GetObject(mono, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmBitsPixel, 1);
  EXPECT_EQ(info.bmWidthBytes, 2);
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, mono);
  SetTextColor(dc, RGB(255, 0, 0));  // for 0 bits
  SetBkColor(dc, RGB(0, 0, 0));      // for 1 bits
  BitBlt(dc, 0, 0, 3, 2, mem, 0, 0, SRCCOPY);
  EXPECT_EQ(Picture(0, 0, 3, 2), (Rows{"#r#", "r#r"}));
  // Colour to monochrome: the source's background colour becomes white, the rest black.
  SetBkColor(dc, RGB(255, 0, 0));
  BitBlt(mem, 0, 0, 3, 2, dc, 0, 0, SRCCOPY);
  EXPECT_EQ(gdi::BitmapSurface(mono)->at(0, 0), 0x000000u);
  EXPECT_EQ(gdi::BitmapSurface(mono)->at(1, 0), 0xFFFFFFu);
  // A compatible bitmap of a DC holding a monochrome bitmap is monochrome too.
  HBITMAP compatible = CreateCompatibleBitmap(mem, 4, 4);
  GetObject(compatible, sizeof info, &info);
  EXPECT_EQ(info.bmBitsPixel, 1);
  DeleteObject(compatible);
  SelectObject(mem, old);
  DeleteDC(mem);
  DeleteObject(mono);
}

TEST_F(GdiTest, MemoryDcDrawsIntoItsBitmap) {
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 6, 4);
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, bitmap);
  ASSERT_NE(old, nullptr);
  RECT all{0, 0, 6, 4};
  FillRect(mem, &all, StockBrush(WHITE_BRUSH));
  Rectangle(mem, 0, 0, 3, 3);
  const gdi::Surface* pixels = gdi::BitmapSurface(bitmap);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->at(0, 0), 0x000000u);
  EXPECT_EQ(pixels->at(1, 1), 0xFFFFFFu);
  EXPECT_EQ(pixels->at(5, 3), 0xFFFFFFu);
  // Drawing never leaves the bitmap.
  RECT huge{-100, -100, 100, 100};
  FillRect(mem, &huge, StockBrush(BLACK_BRUSH));
  EXPECT_EQ(pixels->pixels.size(), 24u);

  // A bitmap is in one DC at a time and cannot be deleted while it is.
  HDC other = CreateCompatibleDC(dc);
  EXPECT_EQ(SelectObject(other, bitmap), nullptr);
  EXPECT_FALSE(DeleteObject(bitmap));
  SelectObject(mem, old);
  EXPECT_NE(SelectObject(other, bitmap), nullptr);
  DeleteDC(other);
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_EQ(gdi::BitmapSurface(bitmap), nullptr);
  DeleteDC(mem);
}

}  // namespace
