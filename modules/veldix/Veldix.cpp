#include "modules/veldix/Veldix.h"

#include "platform/win/gdi/WinGdi.h"
#include "platform/win/shell/Module.h"

namespace veldix {
namespace {

// The bitmap's size, or false when the handle is not a bitmap.
bool BitmapSize(HBITMAP bitmap, BITMAP* bm) {
  return GetObject(reinterpret_cast<HGDIOBJ>(bitmap), sizeof *bm, bm) == sizeof *bm;
}

// Runs `draw` with the bitmap selected into a memory DC compatible with `dc`.
template <typename Draw>
void WithBitmapDC(HDC dc, HBITMAP bitmap, Draw draw) {
  HDC mem = CreateCompatibleDC(dc);
  if (!mem) return;
  HGDIOBJ old = SelectObject(mem, reinterpret_cast<HGDIOBJ>(bitmap));
  draw(mem);
  SelectObject(mem, old);
  DeleteDC(mem);
}

}  // namespace

void DllDrawBitmap(HDC dc, HBITMAP bitmap, SHORT x, SHORT y, SHORT width, SHORT height) {
  BITMAP bm;
  if (!BitmapSize(bitmap, &bm)) return;
  WithBitmapDC(dc, bitmap, [&](HDC mem) {
    StretchBlt(dc, x, y, width, height, mem, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
  });
}

void DllPutBitmap(HDC dc, HBITMAP bitmap, SHORT x, SHORT y) {
  BITMAP bm;
  if (!BitmapSize(bitmap, &bm)) return;
  WithBitmapDC(dc, bitmap,
               [&](HDC mem) { BitBlt(dc, x, y, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY); });
}

void RegisterModule() {
  win::RegisterModule("VELDIX.DLL",
                      {{5, "DllDrawBitmap", reinterpret_cast<FARPROC>(&DllDrawBitmap)},
                       {6, "DllPutBitmap", reinterpret_cast<FARPROC>(&DllPutBitmap)}});
}

}  // namespace veldix
