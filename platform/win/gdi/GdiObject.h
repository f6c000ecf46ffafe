// The objects behind GDI handles: pens, brushes, fonts, bitmaps and device contexts, kept in
// one handle table so a handle of one kind is never mistaken for another.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/Surface.h"
#include "platform/win/gdi/WinGdi.h"

namespace gdi {

class FontFace;
struct DeviceContext;

enum class ObjectKind { Pen, Brush, Font, Bitmap, Dc };

struct PenStyle {
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

// An 8 x 8 brush picture: colours (from a colour bitmap), or bits (1 or 0 per pixel) of a
// monochrome bitmap (0 draws in the text colour, 1 in the background colour) or of a hatch
// (1 is the line in the brush colour, 0 the background, drawn only in OPAQUE mode).
struct BrushPattern {
  enum Kind { Colors, MonoBits, HatchBits } kind = Colors;
  std::array<uint32_t, 64> pixels{};
};

struct BrushStyle {
  bool null = false;
  COLORREF color = 0xFFFFFF;
  std::shared_ptr<const BrushPattern> pattern;  // nullptr: solid
};

struct GdiObject {
  explicit GdiObject(ObjectKind k) : kind(k) {}
  virtual ~GdiObject() = default;
  ObjectKind kind;
  bool stock = false;
};

struct PenObject : GdiObject {
  PenObject() : GdiObject(ObjectKind::Pen) {}
  PenStyle pen;
};

struct BrushObject : GdiObject {
  BrushObject() : GdiObject(ObjectKind::Brush) {}
  BrushStyle brush;
};

struct FontObject : GdiObject {
  FontObject() : GdiObject(ObjectKind::Font) {}
  LOGFONT logFont{};
  std::shared_ptr<FontFace> face;
};

struct BitmapObject : GdiObject {
  BitmapObject() : GdiObject(ObjectKind::Bitmap) {}
  Surface surface;
  bool monochrome = false;
  HDC selectedIn = nullptr;  // a bitmap is selected into at most one memory DC
};

// The handle table. Lookups of a wrong kind or a dead handle give nullptr.
HGDIOBJ AddObject(std::unique_ptr<GdiObject> object);
GdiObject* FindObject(HGDIOBJ handle);
std::unique_ptr<GdiObject> RemoveObject(HGDIOBJ handle);

template <typename T>
T* FindAs(HGDIOBJ handle, ObjectKind kind) {
  GdiObject* o = FindObject(handle);
  return o && o->kind == kind ? static_cast<T*>(o) : nullptr;
}
inline PenObject* FindPen(HGDIOBJ h) {
  return FindAs<PenObject>(h, ObjectKind::Pen);
}
inline BrushObject* FindBrush(HGDIOBJ h) {
  return FindAs<BrushObject>(h, ObjectKind::Brush);
}
inline FontObject* FindFont(HGDIOBJ h) {
  return FindAs<FontObject>(h, ObjectKind::Font);
}
inline BitmapObject* FindBitmap(HGDIOBJ h) {
  return FindAs<BitmapObject>(h, ObjectKind::Bitmap);
}

// The 1 x 1 monochrome bitmap every new memory DC starts with.
HBITMAP StockBitmap();

}  // namespace gdi
