// The drag loop of the program as a drag source: the mouse stays captured by the pane while
// the cursor tells whether the window under it takes dropped files, until the left button is
// released; paints, timers and a double click are still dispatched meanwhile.
#pragma once

#include "platform/win/Windows.h"

namespace drop {

struct DragAnswer {
  bool mayDrop = false;
  HWND target = nullptr;  // the window under the cursor at the release
  POINT point{};          // in its client coordinates
  bool nonClient = false;
};

// `count` items are dragged (cursor 210 for one, 212 for more, 209 over windows that take no
// files).
DragAnswer DragLoop(HWND pane, int count);

// The drag-cancel flag: cleared when a drag loop starts, set by a tree view's double click;
// while it is set the loop ends without a drop.
void SetDragCancel();
bool DragCancelled();

}  // namespace drop
