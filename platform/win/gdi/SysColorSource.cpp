#include "platform/win/gdi/SysColorSource.h"

#include "platform/win/gdi/DeviceContext.h"

namespace gdi {
namespace {

SysColorFunction& Source() {
  static SysColorFunction source = nullptr;
  return source;
}

// System-colour brush values are COLOR_xxx + 1; real handles start far above (HandleTable).
constexpr uintptr_t kLargestSysColorBrush = 64;

}  // namespace

void SetSysColorSource(SysColorFunction source) {
  Source() = source;
}

std::optional<COLORREF> SysColorOfBrush(HBRUSH brush) {
  uintptr_t v = reinterpret_cast<uintptr_t>(brush);
  if (v == 0 || v > kLargestSysColorBrush || !Source()) return std::nullopt;
  return PlainColor(Source()(static_cast<int>(v - 1)));
}

std::optional<BrushStyle> ResolveBrush(HBRUSH brush) {
  if (BrushObject* b = FindBrush(reinterpret_cast<HGDIOBJ>(brush))) return b->brush;
  if (auto c = SysColorOfBrush(brush)) return BrushStyle{false, *c, nullptr};
  return std::nullopt;
}

}  // namespace gdi
