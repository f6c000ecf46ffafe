// The whole-number factor the SDL2 window enlarges the screen by, so that the 16-pixel system
// font stays readable on high-density displays and every pixel stays crisp.
#pragma once

#include <optional>
#include <string>

namespace host {

constexpr int kMaxDisplayScale = 8;
// The frame's minimum: the smallest screen the program's windows are laid out for.
constexpr int kMinScreenWidth = 640;
constexpr int kMinScreenHeight = 480;

// --scale N wins, then NUVW_SCALE (a number 1..8; anything else is ignored), then the
// display: one step per full 96 dpi (192 dpi gives 2), but never so large that the screen
// left for the program would be smaller than the frame's minimum.
int ChooseDisplayScale(std::optional<int> forced, const char* envValue, float displayDpi,
                       int desktopWidth, int desktopHeight);

// Why a scale the user asked for cannot be used on this desktop (the screen left would be
// smaller than the frame's minimum, so windows would fall off it); nothing when it can. Scale
// 1 always can: it is the desktop itself.
std::optional<std::string> ScaleRefusal(int scale, int desktopWidth, int desktopHeight);

}  // namespace host
