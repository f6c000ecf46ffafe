// Accelerator tables behind HACCEL handles.
#pragma once

#include <vector>

#include "platform/win/menu/WinMenu.h"

namespace win::menu {

const std::vector<ACCEL>* FindAccelTable(HACCEL table);

// The entry a key message selects, given the state of Shift, Ctrl and Alt; null when none.
const ACCEL* MatchAccelerator(const std::vector<ACCEL>& table, UINT msg, WPARAM key, bool shift,
                              bool control, bool alt);

}  // namespace win::menu
