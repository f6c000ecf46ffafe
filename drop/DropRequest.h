// The item a drop transfers now: set just before WM_DROPCOPY is sent to the frame, read by
// its handler. Mode 0 copies, 2 moves (the copy engine's codes).
#pragma once

#include "platform/win/Windows.h"

struct DropRequest {
  LPCSTR source = nullptr;  // full path
  LPCSTR target = nullptr;  // full path
  WORD mode = 0;
};

// The one request of the program.
DropRequest& TheDropRequest();
