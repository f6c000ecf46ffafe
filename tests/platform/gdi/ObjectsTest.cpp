#include <cstring>
#include <string>

#include "GdiFixture.h"
#include "platform/win/gdi/SysColorSource.h"

namespace {

TEST_F(GdiTest, SelectObjectReturnsWhatWasSelected) {
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  EXPECT_EQ(SelectObject(dc, red), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_PEN)), reinterpret_cast<HGDIOBJ>(red));
  EXPECT_EQ(SelectObject(dc, GetStockObject(GRAY_BRUSH)), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, GetStockObject(ANSI_VAR_FONT)), GetStockObject(SYSTEM_FONT));
  EXPECT_TRUE(DeleteObject(red));
}

TEST_F(GdiTest, DeadHandlesFailQuietlyAndAreNotReusedAtOnce) {
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  ASSERT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_EQ(SelectObject(dc, brush), nullptr);
  RECT r{0, 0, 4, 4};
  EXPECT_FALSE(FillRect(dc, &r, brush));
  EXPECT_EQ(Inked(), 0);
  for (int i = 0; i < 200; ++i) {
    HBRUSH again = CreateSolidBrush(RGB(0, 0, 0));
    EXPECT_NE(again, brush);
    DeleteObject(again);
  }
  HDC gone = CreateCompatibleDC(dc);
  DeleteDC(gone);
  EXPECT_FALSE(DeleteDC(gone));
  EXPECT_FALSE(TextOut(gone, 0, 0, "x", 1));
  EXPECT_FALSE(Rectangle(gone, 0, 0, 1, 1));
  EXPECT_EQ(GetObject(brush, 0, nullptr), 0);
  // Stock objects cannot be deleted away.
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH)));
  EXPECT_TRUE(FillRect(dc, &r, StockBrush(BLACK_BRUSH)));
  EXPECT_EQ(Inked(), 16);
}

TEST_F(GdiTest, BitmapsOfNoSizeOrAbsurdSize) {
  BITMAP bm{};
  HBITMAP empty = CreateCompatibleBitmap(dc, 0, 10);  // an empty request: 1 x 1 monochrome
  GetObject(empty, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  DeleteObject(empty);
  EXPECT_EQ(CreateCompatibleBitmap(dc, 100000, 100000), nullptr);
}

TEST_F(GdiTest, GetObjectDescribesFontsPensAndBrushes) {
  LOGFONT lf{};
  ASSERT_EQ(GetObject(GetStockObject(SYSTEM_FONT), sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_STREQ(lf.lfFaceName, "System");
  EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  lf.lfHeight = -12;
  lf.lfWidth = -8;
  HFONT font = CreateFontIndirect(&lf);
  LOGFONT back{};
  GetObject(font, sizeof back, &back);
  EXPECT_EQ(back.lfHeight, -12);
  EXPECT_EQ(std::memcmp(&back, &lf, sizeof lf), 0);
  DeleteObject(font);

  LOGPEN pen{};
  GetObject(GetStockObject(NULL_PEN), sizeof pen, &pen);
  EXPECT_EQ(pen.lopnStyle, static_cast<UINT>(PS_NULL));
  LOGBRUSH brush{};
  GetObject(GetStockObject(LTGRAY_BRUSH), sizeof brush, &brush);
  EXPECT_EQ(brush.lbColor, RGB(192, 192, 192));
  EXPECT_EQ(GetObject(GetStockObject(LTGRAY_BRUSH), 0, nullptr), static_cast<int>(sizeof brush));
}

TEST_F(GdiTest, RestoreDCBringsBackObjectsColoursAndOrigins) {
  SetTextColor(dc, RGB(1, 2, 3));
  int first = SaveDC(dc);
  SelectObject(dc, GetStockObject(NULL_PEN));
  SetTextColor(dc, RGB(9, 9, 9));
  SetWindowOrg(dc, 5, 5);
  int second = SaveDC(dc);
  EXPECT_EQ(second, first + 1);
  SetBkMode(dc, TRANSPARENT);
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetTextColor(dc), RGB(9, 9, 9));
  EXPECT_TRUE(RestoreDC(dc, first));
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
  EXPECT_EQ(GetWindowOrg(dc), 0u);
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), GetStockObject(BLACK_PEN));
  EXPECT_FALSE(RestoreDC(dc, first));  // that level is gone now
}

TEST_F(GdiTest, DeviceCapsDescribeTheSurface) {
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 32);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 24);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
  HDC mem = CreateCompatibleDC(dc);
  EXPECT_EQ(GetDeviceCaps(mem, BITSPIXEL), 1);  // still holding its 1 x 1 monochrome bitmap
  DeleteDC(mem);
}

TEST_F(GdiTest, CreateFontFillsTheLogicalFont) {
  HFONT font = CreateFont(-12, -8, 0, 0, FW_BOLD, 0, 1, 0, SHIFTJIS_CHARSET, 0, 0, 0, FIXED_PITCH,
                          "A face name longer than thirty-one bytes");
  LOGFONT lf{};
  GetObject(font, sizeof lf, &lf);
  EXPECT_EQ(lf.lfHeight, -12);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(std::string(lf.lfFaceName).size(), static_cast<size_t>(LF_FACESIZE - 1));
  DeleteObject(font);
}

COLORREF TestSysColor(int index) {
  return index == 5 ? RGB(0, 0, 255) : RGB(0, 0, 0);
}

TEST_F(GdiTest, SystemColourBrushValuesFillWithTheSystemColour) {
  gdi::SetSysColorSource(&TestSysColor);
  RECT r{0, 0, 2, 1};
  EXPECT_TRUE(FillRect(dc, &r, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(5 + 1))));
  EXPECT_EQ(Picture(0, 0, 3, 1), (Rows{"bb."}));
  gdi::SetSysColorSource(nullptr);
}

}  // namespace
