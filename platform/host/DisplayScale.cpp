#include "platform/host/DisplayScale.h"

#include <charconv>
#include <cstring>

namespace host {

namespace {

constexpr float kBaseDpi = 96.0f;
constexpr int kMinScreenWidth = 640;
constexpr int kMinScreenHeight = 480;

std::optional<int> ScaleFromEnv(const char* value) {
  if (!value) return std::nullopt;
  int n = 0;
  const char* end = value + std::strlen(value);
  auto [ptr, ec] = std::from_chars(value, end, n);
  if (ec != std::errc() || ptr != end || n < 1 || n > kMaxDisplayScale) return std::nullopt;
  return n;
}

}  // namespace

int ChooseDisplayScale(std::optional<int> forced, const char* envValue, float displayDpi,
                       int desktopWidth, int desktopHeight) {
  if (forced && *forced >= 1 && *forced <= kMaxDisplayScale) return *forced;
  if (auto env = ScaleFromEnv(envValue)) return *env;
  int scale = displayDpi > 0 ? static_cast<int>(displayDpi / kBaseDpi) : 1;
  if (scale > kMaxDisplayScale) scale = kMaxDisplayScale;
  while (scale > 1 &&
         (desktopWidth / scale < kMinScreenWidth || desktopHeight / scale < kMinScreenHeight))
    --scale;
  return scale < 1 ? 1 : scale;
}

}  // namespace host
