// The whole-number factor the SDL2 window enlarges the screen by, so that the 16-pixel system
// font stays readable on high-density displays and every pixel stays crisp.
#pragma once

#include <optional>

namespace host {

constexpr int kMaxDisplayScale = 8;

// --scale N wins, then NUVW_SCALE (a number 1..8; anything else is ignored), then the
// display: one step per full 96 dpi (192 dpi gives 2), but never so large that the screen
// left for the program would be smaller than 640 x 480.
int ChooseDisplayScale(std::optional<int> forced, const char* envValue, float displayDpi,
                       int desktopWidth, int desktopHeight);

}  // namespace host
