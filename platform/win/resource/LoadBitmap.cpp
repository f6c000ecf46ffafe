#include "platform/win/gdi/DcTarget.h"
#include "platform/win/resource/ResourceRegistry.h"
#include "platform/win/resource/WinResource.h"

HBITMAP LoadBitmap(HINSTANCE, LPCSTR name) {
  const win::res::ImageTemplate* image =
      win::res::FindImage(win::res::ImageTemplate::Kind::Bitmap, name);
  if (image == nullptr) return nullptr;
  gdi::Surface pixels(image->width, image->height);
  pixels.pixels = image->pixels;
  return gdi::CreateBitmapFromSurface(pixels);
}
