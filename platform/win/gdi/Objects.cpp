// Pens, brushes, fonts and bitmaps: stock objects, creation, selection, deletion, GetObject.
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/win/base/Sjis.h"
#include "platform/win/gdi/DcTarget.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/FontMapper.h"
#include "platform/win/gdi/WinGdi.h"

namespace gdi {
namespace {

// A bitmap larger than this is refused (the program never needs one; a wrong size must not
// exhaust memory).
constexpr long long kMaxBitmapPixels = 16LL * 1024 * 1024;

HGDIOBJ MakePen(const PenStyle& style, bool stock) {
  auto pen = std::make_unique<PenObject>();
  pen->pen = style;
  pen->pen.color = PlainColor(style.color);
  pen->stock = stock;
  return AddObject(std::move(pen));
}

HGDIOBJ MakeBrush(const BrushStyle& style, bool stock) {
  auto brush = std::make_unique<BrushObject>();
  brush->brush = style;
  brush->brush.color = PlainColor(style.color);
  brush->stock = stock;
  return AddObject(std::move(brush));
}

HGDIOBJ MakeFont(const LOGFONT& lf, bool stock) {
  auto font = std::make_unique<FontObject>();
  font->logFont = lf;
  font->face = MapLogFont(lf);
  font->stock = stock;
  if (!font->face) return nullptr;
  return AddObject(std::move(font));
}

HGDIOBJ MakeBitmap(int width, int height, bool mono, bool stock) {
  if (width <= 0 || height <= 0) {
    width = height = 1;
    mono = true;
  }
  if (static_cast<long long>(width) * height > kMaxBitmapPixels) return nullptr;
  auto bitmap = std::make_unique<BitmapObject>();
  bitmap->surface.resize(width, height, 0x000000);
  bitmap->monochrome = mono;
  bitmap->stock = stock;
  return AddObject(std::move(bitmap));
}

struct StockObjects {
  std::array<HGDIOBJ, SYSTEM_FIXED_FONT + 1> objects{};
  HGDIOBJ bitmap = nullptr;
};

const StockObjects& Stock() {
  static StockObjects stock = [] {
    StockObjects s;
    const COLORREF greys[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                              RGB(64, 64, 64), RGB(0, 0, 0)};
    for (int i = WHITE_BRUSH; i <= BLACK_BRUSH; ++i) {
      s.objects[i] = MakeBrush({false, greys[i], nullptr}, true);
    }
    s.objects[NULL_BRUSH] = MakeBrush({true, 0, nullptr}, true);
    s.objects[WHITE_PEN] = MakePen({PS_SOLID, 1, RGB(255, 255, 255)}, true);
    s.objects[BLACK_PEN] = MakePen({PS_SOLID, 1, RGB(0, 0, 0)}, true);
    s.objects[NULL_PEN] = MakePen({PS_NULL, 1, 0}, true);
    // A Japanese system has one system font; the other stock fonts are the same one.
    HGDIOBJ system = MakeFont(SystemLogFont(), true);
    for (int i : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                  SYSTEM_FIXED_FONT}) {
      s.objects[i] = system;
    }
    s.bitmap = MakeBitmap(1, 1, true, true);
    return s;
  }();
  return stock;
}

template <typename T>
int CopyOut(const T& value, int size, void* out) {
  if (!out) return static_cast<int>(sizeof(T));
  int n = std::min<int>(size, sizeof(T));
  if (n <= 0) return 0;
  std::memcpy(out, &value, n);
  return n;
}

void UnpackMonoBits(Surface& s, const BYTE* bits) {
  int stride = ((s.width + 15) / 16) * 2;  // rows are padded to a word
  for (int y = 0; y < s.height; ++y) {
    const BYTE* row = bits + static_cast<size_t>(y) * stride;
    for (int x = 0; x < s.width; ++x) {
      s.row(y)[x] = (row[x >> 3] >> (7 - (x & 7))) & 1 ? 0xFFFFFF : 0x000000;
    }
  }
}

void UnpackColorBits(Surface& s, const BYTE* bits, UINT bitsPerPixel) {
  if (bitsPerPixel == 32) {
    std::memcpy(s.pixels.data(), bits, s.pixels.size() * 4);
    for (uint32_t& p : s.pixels) p &= 0xFFFFFF;
    return;
  }
  if (bitsPerPixel != 24) return;  // other depths have no defined palette here
  int stride = ((s.width * 3 + 1) / 2) * 2;
  for (int y = 0; y < s.height; ++y) {
    const BYTE* row = bits + static_cast<size_t>(y) * stride;
    for (int x = 0; x < s.width; ++x) {
      const BYTE* p = row + x * 3;  // blue, green, red
      s.row(y)[x] = (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    }
  }
}

}  // namespace

HBITMAP StockBitmap() {
  return reinterpret_cast<HBITMAP>(Stock().bitmap);
}

// Selecting a bitmap into a memory DC points the DC's drawing at the bitmap's pixels.
HGDIOBJ SelectBitmapInto(DeviceContext& dc, HDC handle, HGDIOBJ obj, BitmapObject& bitmap) {
  if (!dc.memory) return nullptr;
  if (bitmap.selectedIn && bitmap.selectedIn != handle && !bitmap.stock) return nullptr;
  HGDIOBJ previous = dc.state.bitmapHandle;
  if (BitmapObject* old = FindBitmap(previous)) {
    if (old->selectedIn == handle) old->selectedIn = nullptr;
  }
  if (!bitmap.stock) bitmap.selectedIn = handle;
  dc.state.bitmapHandle = obj;
  dc.target.surface = &bitmap.surface;
  dc.target.deviceOrigin = POINT{0, 0};
  dc.target.clip = RECT{0, 0, bitmap.surface.width, bitmap.surface.height};
  return previous;
}

bool IsMonochromeDc(const DeviceContext& dc) {
  if (!dc.memory) return false;
  BitmapObject* b = FindBitmap(dc.state.bitmapHandle);
  return b && b->monochrome;
}

}  // namespace gdi

using namespace gdi;

HGDIOBJ GetStockObject(int index) {
  if (index < 0 || index > SYSTEM_FIXED_FONT) return nullptr;
  return Stock().objects[index];
}

HPEN CreatePen(int style, int width, COLORREF color) {
  if (style < PS_SOLID || style > PS_INSIDEFRAME) style = PS_SOLID;
  return reinterpret_cast<HPEN>(MakePen({style, std::max(1, width), color}, false));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (!pen) return nullptr;
  return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  return reinterpret_cast<HBRUSH>(MakeBrush({false, color, nullptr}, false));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush) return nullptr;
  switch (brush->lbStyle) {
    case BS_HATCHED:
      return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
    case BS_PATTERN:
      return CreatePatternBrush(reinterpret_cast<HBITMAP>(static_cast<intptr_t>(brush->lbHatch)));
    default:
      return reinterpret_cast<HBRUSH>(
          MakeBrush({brush->lbStyle == BS_NULL, brush->lbColor, nullptr}, false));
  }
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  BitmapObject* b = FindBitmap(reinterpret_cast<HGDIOBJ>(bitmap));
  if (!b) return nullptr;
  auto pattern = std::make_shared<BrushPattern>();
  pattern->kind = b->monochrome ? BrushPattern::MonoBits : BrushPattern::Colors;
  const Surface& s = b->surface;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      uint32_t p = s.at(x % s.width, y % s.height);  // a smaller bitmap repeats
      pattern->pixels[y * 8 + x] = b->monochrome ? (p == 0xFFFFFF ? 1 : 0) : p;
    }
  }
  return reinterpret_cast<HBRUSH>(MakeBrush({false, 0, std::move(pattern)}, false));
}

HBRUSH CreateHatchBrush(int style, COLORREF color) {
  if (style < HS_HORIZONTAL || style > HS_DIAGCROSS) return nullptr;
  auto pattern = std::make_shared<BrushPattern>();
  pattern->kind = BrushPattern::HatchBits;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      bool horizontal = y == 0, vertical = x == 0, forward = x == y, backward = x + y == 7;
      bool on = false;
      switch (style) {
        case HS_HORIZONTAL:
          on = horizontal;
          break;
        case HS_VERTICAL:
          on = vertical;
          break;
        case HS_FDIAGONAL:
          on = forward;
          break;
        case HS_BDIAGONAL:
          on = backward;
          break;
        case HS_CROSS:
          on = horizontal || vertical;
          break;
        default:
          on = forward || backward;
          break;
      }
      pattern->pixels[y * 8 + x] = on ? 1 : 0;
    }
  }
  return reinterpret_cast<HBRUSH>(MakeBrush({false, color, std::move(pattern)}, false));
}

HFONT CreateFontIndirect(const LOGFONT* font) {
  if (!font) return nullptr;
  return reinterpret_cast<HFONT>(MakeFont(*font, false));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  bool mono = planes * bitsPerPixel == 1;
  HGDIOBJ h = MakeBitmap(width, height, mono, false);
  BitmapObject* b = FindBitmap(h);
  if (b && bits && width > 0 && height > 0) {
    if (mono) {
      UnpackMonoBits(b->surface, static_cast<const BYTE*>(bits));
    } else {
      UnpackColorBits(b->surface, static_cast<const BYTE*>(bits), planes * bitsPerPixel);
    }
  }
  return reinterpret_cast<HBITMAP>(h);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  DeviceContext* d = FindDc(dc);
  bool mono = d && IsMonochromeDc(*d);
  return reinterpret_cast<HBITMAP>(MakeBitmap(width, height, mono, false));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj) {
  DeviceContext* d = FindDc(dc);
  GdiObject* o = FindObject(obj);
  if (!d || !o) return nullptr;
  HGDIOBJ previous = nullptr;
  switch (o->kind) {
    case ObjectKind::Pen:
      previous = d->state.penHandle;
      d->state.penHandle = obj;
      d->state.pen = static_cast<PenObject*>(o)->pen;
      break;
    case ObjectKind::Brush:
      previous = d->state.brushHandle;
      d->state.brushHandle = obj;
      d->state.brush = static_cast<BrushObject*>(o)->brush;
      break;
    case ObjectKind::Font:
      previous = d->state.fontHandle;
      d->state.fontHandle = obj;
      d->state.font = static_cast<FontObject*>(o)->face;
      break;
    case ObjectKind::Bitmap:
      previous = SelectBitmapInto(*d, dc, obj, *static_cast<BitmapObject*>(o));
      break;
    case ObjectKind::Dc:
      break;
  }
  return previous;
}

BOOL DeleteObject(HGDIOBJ obj) {
  GdiObject* o = FindObject(obj);
  if (!o || o->kind == ObjectKind::Dc) return FALSE;
  if (o->stock) return TRUE;
  // A bitmap stays while a DC draws into it (its pixels are that DC's surface).
  if (o->kind == ObjectKind::Bitmap && static_cast<BitmapObject*>(o)->selectedIn) return FALSE;
  RemoveObject(obj);
  return TRUE;
}

int GetObject(HGDIOBJ obj, int size, void* out) {
  GdiObject* o = FindObject(obj);
  if (!o) return 0;
  switch (o->kind) {
    case ObjectKind::Pen: {
      const PenStyle& p = static_cast<PenObject*>(o)->pen;
      LOGPEN lp{static_cast<UINT>(p.style), POINT{p.width, 0}, p.color};
      return CopyOut(lp, size, out);
    }
    case ObjectKind::Brush: {
      const BrushStyle& b = static_cast<BrushObject*>(o)->brush;
      UINT style = b.null                                       ? BS_NULL
                   : !b.pattern                                 ? BS_SOLID
                   : b.pattern->kind == BrushPattern::HatchBits ? BS_HATCHED
                                                                : BS_PATTERN;
      LOGBRUSH lb{style, b.color, 0};
      return CopyOut(lb, size, out);
    }
    case ObjectKind::Font:
      return CopyOut(static_cast<FontObject*>(o)->logFont, size, out);
    case ObjectKind::Bitmap: {
      const BitmapObject& b = *static_cast<BitmapObject*>(o);
      BITMAP bm{};
      bm.bmWidth = b.surface.width;
      bm.bmHeight = b.surface.height;
      bm.bmPlanes = 1;
      bm.bmBitsPixel = b.monochrome ? 1 : 32;
      bm.bmWidthBytes = b.monochrome ? ((b.surface.width + 15) / 16) * 2 : b.surface.width * 4;
      return CopyOut(bm, size, out);
    }
    case ObjectKind::Dc:
      break;
  }
  return 0;
}

namespace gdi {

Surface* BitmapSurface(HBITMAP bitmap) {
  BitmapObject* b = FindBitmap(reinterpret_cast<HGDIOBJ>(bitmap));
  return b ? &b->surface : nullptr;
}

HBITMAP CreateBitmapFromSurface(const Surface& pixels) {
  HGDIOBJ h = MakeBitmap(pixels.width, pixels.height, false, false);
  BitmapObject* b = FindBitmap(h);
  if (b && pixels.width > 0 && pixels.height > 0) b->surface = pixels;
  return reinterpret_cast<HBITMAP>(h);
}

}  // namespace gdi

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
  LOGFONT lf{};
  lf.lfHeight = static_cast<SHORT>(height);
  lf.lfWidth = static_cast<SHORT>(width);
  lf.lfEscapement = static_cast<SHORT>(escapement);
  lf.lfOrientation = static_cast<SHORT>(orientation);
  lf.lfWeight = static_cast<SHORT>(weight);
  lf.lfItalic = italic;
  lf.lfUnderline = underline;
  lf.lfStrikeOut = strikeOut;
  lf.lfCharSet = charSet;
  lf.lfOutPrecision = outPrecision;
  lf.lfClipPrecision = clipPrecision;
  lf.lfQuality = quality;
  lf.lfPitchAndFamily = pitchAndFamily;
  if (face) lstrcpyn(lf.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirect(&lf);
}
