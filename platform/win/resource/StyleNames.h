// The style, flag and key names resource text may use, with their Windows values.
#pragma once

#include <optional>
#include <string_view>

#include "platform/win/base/WinTypes.h"

namespace win::res {

// A window, dialog or control style (WS_, DS_, BS_, ES_, SS_, LBS_, CBS_, SBS_) or an
// extended style (WS_EX_).
std::optional<DWORD> StyleValue(std::string_view name);
// A virtual key by its VK_ name (VK_INSERT, VK_F1, VK_A .. VK_Z, VK_0 .. VK_9, ...).
std::optional<WORD> VirtualKeyValue(std::string_view name);

}  // namespace win::res
