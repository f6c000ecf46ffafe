// Windows lets a program pass (HBRUSH)(COLOR_xxx + 1) wherever a brush is filled (FillRect,
// class backgrounds). The colours belong to the window system, which sits above GDI, so it
// tells GDI where to read them.
#pragma once

#include <optional>

#include "platform/win/base/WinTypes.h"

namespace gdi {

using SysColorFunction = COLORREF (*)(int index);
void SetSysColorSource(SysColorFunction source);

// The colour a system-colour brush value stands for, or nothing when `brush` is not one.
std::optional<COLORREF> SysColorOfBrush(HBRUSH brush);

}  // namespace gdi
