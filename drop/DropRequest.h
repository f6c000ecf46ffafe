// The item a drop transfers now: set just before the frame's WM_DROPCOPY handling runs, read
// by it. The mode is the copy engine's own code: TF_COPY or TF_MOVE.
#pragma once

#include "ops/TransferFile.h"
#include "platform/win/Windows.h"

struct DropRequest {
  LPCSTR source = nullptr;  // full path
  LPCSTR target = nullptr;  // full path
  WORD mode = TF_COPY;
};

// The one request of the program.
DropRequest& TheDropRequest();
