// Making and ending device contexts, the SaveDC stack, attributes, origins and clipping.
#include <algorithm>
#include <utility>

#include "platform/win/gdi/DcTarget.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/WinGdi.h"

namespace gdi {
namespace {

void SetDefaultObjects(DeviceContext& dc) {
  DcState& s = dc.state;
  s.penHandle = GetStockObject(BLACK_PEN);
  s.pen = FindPen(s.penHandle)->pen;
  s.brushHandle = GetStockObject(WHITE_BRUSH);
  s.brush = FindBrush(s.brushHandle)->brush;
  s.fontHandle = GetStockObject(SYSTEM_FONT);
  if (FontObject* f = FindFont(s.fontHandle)) s.font = f->face;
}

HDC AddDc(std::unique_ptr<DeviceContext> dc) {
  return reinterpret_cast<HDC>(AddObject(std::move(dc)));
}

int RegionKind(const RECT& r) {
  return IsEmptyRect(r) ? NULLREGION : SIMPLEREGION;
}

RECT DeviceRect(const DeviceContext& dc, int left, int top, int right, int bottom) {
  return RECT{dc.DevX(left), dc.DevY(top), dc.DevX(right), dc.DevY(bottom)};
}

// What is left of `box` outside `hole`, as one rectangle: the largest of the four strips.
RECT LargestPartOutside(const RECT& box, const RECT& hole) {
  RECT cut = IntersectRects(box, hole);
  if (IsEmptyRect(cut)) return box;
  RECT parts[4] = {{box.left, box.top, box.right, cut.top},
                   {box.left, cut.bottom, box.right, box.bottom},
                   {box.left, box.top, cut.left, box.bottom},
                   {cut.right, box.top, box.right, box.bottom}};
  RECT best{0, 0, 0, 0};
  long long bestArea = 0;
  for (const RECT& p : parts) {
    long long area = IsEmptyRect(p) ? 0 : 1LL * (p.right - p.left) * (p.bottom - p.top);
    if (area > bestArea) {
      bestArea = area;
      best = p;
    }
  }
  return best;
}

void SetUserClip(DeviceContext& dc, const RECT& r) {
  dc.state.hasUserClip = true;
  dc.state.userClip = r;
}

DWORD PackPoint(const POINT& p) {
  return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

}  // namespace

HDC CreateTargetDC(const DcTarget& target) {
  auto dc = std::make_unique<DeviceContext>();
  dc->target = target;
  SetDefaultObjects(*dc);
  return AddDc(std::move(dc));
}

void UpdateTargetDC(HDC handle, const DcTarget& target) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || dc->memory) return;
  dc->target = target;
}

}  // namespace gdi

using namespace gdi;

HDC CreateCompatibleDC(HDC) {
  auto dc = std::make_unique<DeviceContext>();
  dc->memory = true;
  SetDefaultObjects(*dc);
  DeviceContext* raw = dc.get();
  HDC handle = AddDc(std::move(dc));
  if (!handle) return nullptr;
  HGDIOBJ stock = reinterpret_cast<HGDIOBJ>(StockBitmap());
  SelectBitmapInto(*raw, handle, stock, *FindBitmap(stock));
  return handle;
}

BOOL DeleteDC(HDC handle) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return FALSE;
  if (BitmapObject* b = FindBitmap(dc->state.bitmapHandle)) {
    if (b->selectedIn == handle) b->selectedIn = nullptr;
  }
  RemoveObject(reinterpret_cast<HGDIOBJ>(handle));
  return TRUE;
}

int SaveDC(HDC handle) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int saved) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return FALSE;
  int depth = static_cast<int>(dc->saved.size());
  int level = saved < 0 ? depth + 1 + saved : saved;  // -1 is the most recent
  if (level < 1 || level > depth) return FALSE;
  DcState state = dc->saved[level - 1];
  dc->saved.resize(level - 1);
  HGDIOBJ bitmap = state.bitmapHandle;
  HGDIOBJ current = dc->state.bitmapHandle;
  dc->state = state;
  dc->state.bitmapHandle = current;
  if (dc->memory && bitmap != current) {
    if (BitmapObject* b = FindBitmap(bitmap)) SelectBitmapInto(*dc, handle, bitmap, *b);
  }
  return TRUE;
}

COLORREF SetTextColor(HDC handle, COLORREF color) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return 0;
  return std::exchange(dc->state.textColor, PlainColor(color));
}

COLORREF GetTextColor(HDC handle) {
  DeviceContext* dc = FindDc(handle);
  return dc ? dc->state.textColor : 0;
}

COLORREF SetBkColor(HDC handle, COLORREF color) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return 0;
  return std::exchange(dc->state.bkColor, PlainColor(color));
}

COLORREF GetBkColor(HDC handle) {
  DeviceContext* dc = FindDc(handle);
  return dc ? dc->state.bkColor : 0;
}

int SetBkMode(HDC handle, int mode) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(dc->state.bkMode, mode);
}

int GetBkMode(HDC handle) {
  DeviceContext* dc = FindDc(handle);
  return dc ? dc->state.bkMode : 0;
}

int SetROP2(HDC handle, int mode) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || mode < R2_BLACK || mode > R2_WHITE) return 0;
  return std::exchange(dc->state.rop2, mode);
}

int GetROP2(HDC handle) {
  DeviceContext* dc = FindDc(handle);
  return dc ? dc->state.rop2 : 0;
}

DWORD SetWindowOrg(HDC handle, int x, int y) {
  POINT previous{0, 0};
  SetWindowOrgEx(handle, x, y, &previous);
  return PackPoint(previous);
}

DWORD GetWindowOrg(HDC handle) {
  DeviceContext* dc = FindDc(handle);
  return dc ? PackPoint(dc->state.windowOrg) : 0;
}

DWORD SetViewportOrg(HDC handle, int x, int y) {
  POINT previous{0, 0};
  SetViewportOrgEx(handle, x, y, &previous);
  return PackPoint(previous);
}

DWORD SetBrushOrg(HDC handle, int x, int y) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return 0;
  DWORD previous = PackPoint(dc->state.brushOrg);
  dc->state.brushOrg = POINT{x, y};
  return previous;
}

DWORD GetBrushOrg(HDC handle) {
  DeviceContext* dc = FindDc(handle);
  return dc ? PackPoint(dc->state.brushOrg) : 0;
}

// Brushes are realised afresh at every fill, so there is nothing to undo.
BOOL UnrealizeObject(HGDIOBJ obj) {
  return FindObject(obj) ? TRUE : FALSE;
}

DWORD GetViewportOrg(HDC handle) {
  DeviceContext* dc = FindDc(handle);
  return dc ? PackPoint(dc->state.viewportOrg) : 0;
}

BOOL SetWindowOrgEx(HDC handle, int x, int y, POINT* previous) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.windowOrg;
  dc->state.windowOrg = POINT{x, y};
  return TRUE;
}

BOOL SetViewportOrgEx(HDC handle, int x, int y, POINT* previous) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.viewportOrg;
  dc->state.viewportOrg = POINT{x, y};
  return TRUE;
}

BOOL DPtoLP(HDC handle, POINT* points, int count) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !points) return FALSE;
  for (int i = 0; i < count; ++i) {
    points[i].x += dc->state.windowOrg.x - dc->state.viewportOrg.x;
    points[i].y += dc->state.windowOrg.y - dc->state.viewportOrg.y;
  }
  return TRUE;
}

BOOL LPtoDP(HDC handle, POINT* points, int count) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !points) return FALSE;
  for (int i = 0; i < count; ++i) {
    points[i].x = dc->DevX(points[i].x);
    points[i].y = dc->DevY(points[i].y);
  }
  return TRUE;
}

int GetClipBox(HDC handle, RECT* rect) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !rect) return ERROR;
  RECT r = dc->DeviceClip();
  int dx = dc->state.windowOrg.x - dc->state.viewportOrg.x;
  int dy = dc->state.windowOrg.y - dc->state.viewportOrg.y;
  *rect = IsEmptyRect(r) ? RECT{0, 0, 0, 0}
                         : RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  return RegionKind(r);
}

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return ERROR;
  RECT r = DeviceRect(*dc, left, top, right, bottom);
  SetUserClip(*dc, dc->state.hasUserClip ? IntersectRects(dc->state.userClip, r) : r);
  return RegionKind(dc->DeviceClip());
}

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return ERROR;
  SetUserClip(*dc, LargestPartOutside(dc->DeviceClip(), DeviceRect(*dc, left, top, right, bottom)));
  return RegionKind(dc->DeviceClip());
}

BOOL RectVisible(HDC handle, const RECT* rect) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !rect) return FALSE;
  RECT r = DeviceRect(*dc, rect->left, rect->top, rect->right, rect->bottom);
  return !IsEmptyRect(IntersectRects(r, dc->DeviceClip()));
}

BOOL PtVisible(HDC handle, int x, int y) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return FALSE;
  RECT c = dc->DeviceClip();
  int dx = dc->DevX(x), dy = dc->DevY(y);
  return dx >= c.left && dx < c.right && dy >= c.top && dy < c.bottom;
}

int GetDeviceCaps(HDC handle, int index) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return 0;
  const Surface* s = dc->surface();
  int w = s ? s->width : 0, h = s ? s->height : 0;
  constexpr int kPixelsPerInch = 96;
  switch (index) {
    case HORZRES:
      return w;
    case VERTRES:
      return h;
    case HORZSIZE:
      return w * 254 / (kPixelsPerInch * 10);  // millimetres
    case VERTSIZE:
      return h * 254 / (kPixelsPerInch * 10);
    case BITSPIXEL:
      return IsMonochromeDc(*dc) ? 1 : 32;
    case PLANES:
      return 1;
    case NUMCOLORS:
      return -1;  // more than a palette holds
    case LOGPIXELSX:
    case LOGPIXELSY:
      return kPixelsPerInch;
    default:
      return 0;
  }
}
