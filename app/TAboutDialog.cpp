#include "app/TAboutDialog.h"

#include "app/VeldixImports.h"
#include "common/CommandIds.h"
#include "common/SoundEvents.h"
#include "platform/win/resource/WinResource.h"

TAboutDialog::TAboutDialog(TWindow* parent) : TDialog(parent, IDD_ABOUT) {
  PlaySoundEvent(sound::kVersion);
}

void TAboutDialog::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  HBITMAP b112 = LoadBitmap(nullptr, MAKEINTRESOURCE(112));
  HBITMAP b113 = LoadBitmap(nullptr, MAKEINTRESOURCE(113));
  HBITMAP b3 = LoadBitmap(nullptr, MAKEINTRESOURCE(3));
  RECT rc;
  GetClientRect(HWindow, &rc);
  for (HBITMAP b : {b112, b113, b112, b113, b112, b3})
    DllDrawBitmap(dc, b, 0, 0, static_cast<SHORT>(rc.right), static_cast<SHORT>(rc.bottom));
  for (HBITMAP b : {b112, b113, b3}) DeleteObject(b);
}
