#include "app/VeldixImports.h"

#include "platform/win/shell/Module.h"

namespace {

HINSTANCE g_veldix = nullptr;

FARPROC Import(WORD ordinal) {
  if (!g_veldix) {
    HINSTANCE h = LoadLibrary("VELDIX.DLL");
    if (HandleValue(h) < 32) return nullptr;
    g_veldix = h;
  }
  return GetProcAddress(g_veldix, MAKEINTRESOURCE(ordinal));
}

}  // namespace

void DllDrawBitmap(HDC dc, HBITMAP bitmap, SHORT x, SHORT y, SHORT width, SHORT height) {
  using Fn = void (*)(HDC, HBITMAP, SHORT, SHORT, SHORT, SHORT);
  if (FARPROC p = Import(5)) win::ProcAs<Fn>(p)(dc, bitmap, x, y, width, height);
}

void DllPutBitmap(HDC dc, HBITMAP bitmap, SHORT x, SHORT y) {
  using Fn = void (*)(HDC, HBITMAP, SHORT, SHORT);
  if (FARPROC p = Import(6)) win::ProcAs<Fn>(p)(dc, bitmap, x, y);
}

void FreeVeldix() {
  if (g_veldix) FreeLibrary(g_veldix);
  g_veldix = nullptr;
}
