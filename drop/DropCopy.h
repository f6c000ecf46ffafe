// The transfer of the drop request's item by the copy engine, under the hourglass and
// without a copy run: what a drop does for each item, and what the frame's WM_DROPCOPY does
// for any other sender of the request.
#pragma once

#include "platform/win/Windows.h"

class CopyRun;

namespace drop {

// The copy engine's result, or 0 when the source already lies in the target's directory.
LRESULT PerformDropRequest(CopyRun& run);

}  // namespace drop
