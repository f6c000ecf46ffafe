// The long-name view: host names in the file screen, the pane and the trees in place of the
// 8.3 names. Read where it is drawn, like every other display setting.
#pragma once

#include "common/Settings.h"

inline constexpr const char* kLongNameKey = "LongName";

inline bool LongNameView() {
  return settings::Flag(kLongNameKey, false);
}
