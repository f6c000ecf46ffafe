// What the window system hands GDI when it makes a device context for a window: the surface
// to draw on, where the client area's (0,0) lies on it, the clip rectangle, and a sink that
// learns of every text run and every drawn area (the screen text dump is built from it).
#pragma once

#include <string_view>

#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/Surface.h"

namespace gdi {

// Coordinates passed to the sink are device coordinates of the DC (a window DC's client
// coordinates), after the window/viewport origin has been applied, clipped to the DC.
class DrawSink {
 public:
  virtual ~DrawSink() = default;
  // A text run was drawn at (x, y); `bounds` is the area its cell covers.
  virtual void TextRun(int x, int y, std::string_view sjis, const RECT& bounds) = 0;
  // The same for a run drawn by a wide-character call: its text in valid UTF-8.
  virtual void WideTextRun(int x, int y, std::string_view utf8, const RECT& bounds) = 0;
  // Pixels inside `bounds` were drawn over (by a fill, a line, a bitmap or text). Inverting
  // an area (InvertRect, PatBlt with DSTINVERT or PATINVERT) is not reported: what was
  // written there stays readable.
  virtual void Painted(const RECT& bounds) = 0;
};

struct DcTarget {
  Surface* surface = nullptr;
  POINT deviceOrigin{0, 0};  // surface position of device (0,0)
  RECT clip{0, 0, 0, 0};     // in device coordinates; drawing outside it never happens
  DrawSink* sink = nullptr;  // may be null
};

// A DC drawing on `target` (the window system calls this from BeginPaint and GetDC).
HDC CreateTargetDC(const DcTarget& target);
// Updates the clip or origin of a DC made by CreateTargetDC (for example after a move).
void UpdateTargetDC(HDC dc, const DcTarget& target);

// The surface of a bitmap handle, for the window system and modules (nullptr when invalid).
Surface* BitmapSurface(HBITMAP bitmap);
// A bitmap owning a copy of `pixels` (used by resource loaders).
HBITMAP CreateBitmapFromSurface(const Surface& pixels);

// Writes a surface as a PNG file; returns false on failure.
bool WritePng(const Surface& surface, const char* hostPath);
bool WritePng(const Surface& surface, int x, int y, int width, int height, const char* hostPath);

}  // namespace gdi
