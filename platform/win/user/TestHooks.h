// Hooks for tests of the program's out-of-memory paths.
#pragma once

#include "platform/win/base/WinTypes.h"

namespace win::test {

// The next `n` global allocations (GlobalAlloc, growing GlobalReAlloc) succeed; every one
// after them fails until ResetAllocationFailures.
void FailAllocationsAfter(int n);
// The next allocation of at least `bytes` bytes fails (once).
void FailNextAllocationOfAtLeast(DWORD bytes);
void ResetAllocationFailures();
// Global blocks alive now.
int LiveGlobalBlocks();

// MessageBeep calls since start-up.
int MessageBeeps();

}  // namespace win::test
