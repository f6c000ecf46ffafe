// Hooks for tests of the program's out-of-memory paths and of other refusals.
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

// The next `n` SetTimer calls fail (return 0), as when the system has no free timer.
void RefuseTimers(int n);

// MessageBeep calls since start-up.
int MessageBeeps();

}  // namespace win::test
