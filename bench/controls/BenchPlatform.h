// The headless platform, started once for all control benchmarks, with a window to hold
// the controls.
#pragma once

#include "platform/win/Windows.h"

namespace bench {

HWND BenchWindow();

}  // namespace bench
