// Files dropped between programs. A drop is one shareable global memory block laid out as the
// dropped-file structure: 16-bit offset of the name list (8), x, y of the drop point in the
// target's client coordinates, a 16-bit flag for a point outside the client area, then the
// zero-terminated paths and one more zero. It travels as wParam of WM_DROPFILES.
#pragma once

#include <string>
#include <vector>

#include "platform/win/base/WinTypes.h"

void DragAcceptFiles(HWND hwnd, BOOL accept);
// index 0xFFFF: the number of files. Otherwise copies path `index` into `buffer` (cut to
// `size` - 1 bytes, never splitting a double-byte character) and returns its length; with a
// null buffer returns the length the path needs without its zero.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size);
// The drop point; TRUE when it lies in the client area.
BOOL DragQueryPoint(HDROP drop, POINT* pt);
void DragFinish(HDROP drop);

namespace win {

// Builds a drop block for `paths` (Shift-JIS DOS paths); null when memory runs out.
HDROP BuildDropBlock(const std::vector<std::string>& paths, POINT pt, bool nonClient);

// The window that takes a drop at screen point `pt`: the window under it, or its nearest
// ancestor, that has WS_EX_ACCEPTFILES; null when none does.
HWND DropTargetAt(POINT pt);

// Delivers files dropped by another program at screen point `pt`: posts WM_DROPFILES to the
// target with the point in its client coordinates. Returns false (the drop is refused) when
// no window there accepts files or the block cannot be made.
bool DeliverDrop(POINT pt, const std::vector<std::string>& dosPaths);

}  // namespace win
