// Cursor shapes. System cursors are the IDC_ numbers; cursors from the program's resources
// are registered with their pixels by the resource loader and then loaded by id.
#pragma once

#include "platform/win/gdi/Surface.h"
#include "platform/win/user/WinUser.h"

namespace win {

struct CursorImage {
  gdi::Surface pixels;  // pixels equal to `transparent` are not drawn
  uint32_t transparent = 0xFF00FF;
  POINT hotspot{0, 0};
};

// Makes resource cursor `id` of `instance` loadable with LoadCursor(instance, id).
HCURSOR RegisterCursorResource(HINSTANCE instance, int id, const CursorImage& image);
// The shape number the backend is told for a cursor: the IDC_ number of a system cursor or
// the resource id of a registered one (0: no cursor shown).
int CursorShapeOf(HCURSOR cursor);
// The pixels of a registered resource cursor (null for system cursors).
const CursorImage* CursorImageOf(HCURSOR cursor);
void ResetCursors();

}  // namespace win
