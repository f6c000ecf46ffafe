// The program's icon art as desktop icons: pixel art enlarged by whole factors (every pixel a
// square of pixels, no blending), centred on the size's canvas when no whole factor fits.
#pragma once

#include <cstdint>
#include <vector>

namespace icons {

// 0xAARRGGBB pixels, rows top to bottom.
struct Rgba {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// `size` x `size` from art of any size: enlarged by the largest whole factor that fits and
// centred; art larger than the size is halved first by taking, in every 2x2 block, the colour
// most of its pixels have (opaque dark ones win ties), so outlines one pixel wide survive and
// no colour is made up.
Rgba ScaleIcon(const Rgba& art, int size);

}  // namespace icons
