#include "modules/veldix/Veldix.h"

#include <gtest/gtest.h>

#include "platform/win/gdi/DcTarget.h"
#include "platform/win/gdi/WinGdi.h"
#include "platform/win/shell/Module.h"

namespace {

using DrawFn = void (*)(HDC, HBITMAP, SHORT, SHORT, SHORT, SHORT);
using PutFn = void (*)(HDC, HBITMAP, SHORT, SHORT);

// A 2 x 2 bitmap: red, green / blue, white.
HBITMAP Checker() {
  gdi::Surface s(2, 2);
  s.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  return gdi::CreateBitmapFromSurface(s);
}

}  // namespace

TEST(Veldix, RoutinesReachedByOrdinalStretchAndPutTheWholeBitmap) {
  veldix::RegisterModule();
  HINSTANCE lib = LoadLibrary("VELDIX.DLL");
  ASSERT_GE(HandleValue(lib), 32u);
  auto draw = win::ProcAs<DrawFn>(GetProcAddress(lib, MAKEINTRESOURCE(5)));
  auto put = win::ProcAs<PutFn>(GetProcAddress(lib, MAKEINTRESOURCE(6)));
  ASSERT_TRUE(draw && put);

  gdi::Surface screen(10, 10, 0x000000);
  gdi::DcTarget target{&screen, {0, 0}, {0, 0, 10, 10}, nullptr};
  HDC dc = gdi::CreateTargetDC(target);
  HBITMAP bmp = Checker();

  draw(dc, bmp, 0, 0, 4, 4);  // each source pixel becomes 2 x 2
  EXPECT_EQ(screen.at(1, 1), 0xFF0000u);
  EXPECT_EQ(screen.at(2, 1), 0x00FF00u);
  EXPECT_EQ(screen.at(1, 3), 0x0000FFu);
  EXPECT_EQ(screen.at(3, 3), 0xFFFFFFu);
  EXPECT_EQ(screen.at(4, 4), 0x000000u);

  put(dc, bmp, 6, 6);
  EXPECT_EQ(screen.at(6, 6), 0xFF0000u);
  EXPECT_EQ(screen.at(7, 7), 0xFFFFFFu);
  EXPECT_EQ(screen.at(8, 8), 0x000000u);

  // The bitmap still belongs to the caller and is usable afterwards.
  BITMAP bm;
  EXPECT_EQ(GetObject(reinterpret_cast<HGDIOBJ>(bmp), sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 2);
  DeleteObject(reinterpret_cast<HGDIOBJ>(bmp));
  DeleteDC(dc);
  FreeLibrary(lib);
  win::ResetModules();
}
