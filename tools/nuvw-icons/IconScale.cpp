#include "tools/nuvw-icons/IconScale.h"

#include <algorithm>

namespace icons {

namespace {

int Darkness(uint32_t argb) {
  if ((argb >> 24) == 0) return -1;  // transparent loses every tie
  int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return 3 * 255 - (r + g + b);
}

Rgba Halve(const Rgba& art) {
  Rgba out;
  out.width = (art.width + 1) / 2;
  out.height = (art.height + 1) / 2;
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      uint32_t block[4];
      int n = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          int sx = 2 * x + dx, sy = 2 * y + dy;
          if (sx < art.width && sy < art.height)
            block[n++] = art.pixels[static_cast<size_t>(sy) * art.width + sx];
        }
      uint32_t best = block[0];
      int bestCount = 0;
      for (int i = 0; i < n; ++i) {
        int count = static_cast<int>(std::count(block, block + n, block[i]));
        if (count > bestCount || (count == bestCount && Darkness(block[i]) > Darkness(best))) {
          best = block[i];
          bestCount = count;
        }
      }
      out.pixels[static_cast<size_t>(y) * out.width + x] = best;
    }
  }
  return out;
}

}  // namespace

Rgba ScaleIcon(const Rgba& source, int size) {
  Rgba art = source;
  while (art.width > size || art.height > size) art = Halve(art);
  Rgba out;
  out.width = out.height = size;
  out.pixels.assign(static_cast<size_t>(size) * size, 0);
  if (art.width == 0 || art.height == 0) return out;
  int factor = std::max(1, std::min(size / art.width, size / art.height));
  int left = (size - art.width * factor) / 2, top = (size - art.height * factor) / 2;
  for (int y = 0; y < art.height * factor; ++y)
    for (int x = 0; x < art.width * factor; ++x)
      out.pixels[static_cast<size_t>(top + y) * size + left + x] =
          art.pixels[static_cast<size_t>(y / factor) * art.width + x / factor];
  return out;
}

}  // namespace icons
