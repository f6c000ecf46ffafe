// System colours inside the window system: the surface pixel of a colour index.
#pragma once

#include <cstdint>

namespace win {

uint32_t PixelOfSysColor(int index);
void ResetSystemColors();  // back to the defaults, brushes freed

}  // namespace win
