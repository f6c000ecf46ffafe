#include "platform/host/DisplayScale.h"

#include <charconv>
#include <cstring>

namespace host {

namespace {

constexpr float kBaseDpi = 96.0f;

std::optional<int> ScaleFromEnv(const char* value) {
  if (!value) return std::nullopt;
  int n = 0;
  const char* end = value + std::strlen(value);
  auto [ptr, ec] = std::from_chars(value, end, n);
  if (ec != std::errc() || ptr != end || n < 1 || n > kMaxDisplayScale) return std::nullopt;
  return n;
}

bool ScaleFits(int scale, int desktopWidth, int desktopHeight) {
  return desktopWidth / scale >= kMinScreenWidth && desktopHeight / scale >= kMinScreenHeight;
}

int LargestFittingScale(int scale, int desktopWidth, int desktopHeight) {
  while (scale > 1 && !ScaleFits(scale, desktopWidth, desktopHeight)) --scale;
  return scale;
}

}  // namespace

int ChooseDisplayScale(std::optional<int> forced, const char* envValue, float displayDpi,
                       int desktopWidth, int desktopHeight) {
  if (forced && *forced >= 1 && *forced <= kMaxDisplayScale) return *forced;
  if (auto env = ScaleFromEnv(envValue)) return *env;
  int scale = displayDpi > 0 ? static_cast<int>(displayDpi / kBaseDpi) : 1;
  if (scale > kMaxDisplayScale) scale = kMaxDisplayScale;
  scale = LargestFittingScale(scale, desktopWidth, desktopHeight);
  return scale < 1 ? 1 : scale;
}

std::optional<std::string> ScaleRefusal(int scale, int desktopWidth, int desktopHeight) {
  if (scale <= 1 || ScaleFits(scale, desktopWidth, desktopHeight)) return std::nullopt;
  const int largest = LargestFittingScale(scale, desktopWidth, desktopHeight);
  const auto size = [](int w, int h) { return std::to_string(w) + " x " + std::to_string(h); };
  return "scale " + std::to_string(scale) + " leaves a screen of " +
         size(desktopWidth / scale, desktopHeight / scale) + " on this " +
         size(desktopWidth, desktopHeight) + " display, smaller than the " +
         size(kMinScreenWidth, kMinScreenHeight) + " the program needs; scale " +
         std::to_string(largest) + " is the largest that fits";
}

}  // namespace host
