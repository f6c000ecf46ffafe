// Desktop icons from the pixel art: whole factors only, centred, and halving that keeps a
// one-pixel outline and makes up no colour.
#include <gtest/gtest.h>

#include <set>

#include "tools/nuvw-icons/IconScale.h"

namespace {

// The top byte is alpha, so kClear is fully transparent and the other three are opaque.
constexpr uint32_t kClear = 0, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kBlue = 0xFF000080;

uint32_t At(const icons::Rgba& image, int x, int y) {
  return image.pixels[static_cast<size_t>(y) * image.width + x];
}

// A square of `size` with a black outline one pixel wide, white inside, a blue pixel at 1, 1.
icons::Rgba Framed(int size) {
  icons::Rgba art{size, size, std::vector<uint32_t>(static_cast<size_t>(size) * size, kWhite)};
  for (int i = 0; i < size; ++i) {
    art.pixels[static_cast<size_t>(i)] = art.pixels[static_cast<size_t>(size) * (size - 1) + i] =
        kBlack;
    art.pixels[static_cast<size_t>(i) * size] =
        art.pixels[static_cast<size_t>(i) * size + size - 1] = kBlack;
  }
  // Index size + 1 is row 1, column 1, just inside the outline.
  art.pixels[static_cast<size_t>(size) + 1] = kBlue;
  return art;
}

TEST(IconScale, WholeFactorsMakeSquaresOfEveryPixel) {
  icons::Rgba art = Framed(32);
  struct Case {
    // For 48 only the factor 1 fits, since 2 would need 64; the 16 pixels left over become 8 on
    // each side.
    int size, factor, margin;
  } cases[] = {{32, 1, 0}, {64, 2, 0}, {128, 4, 0}, {256, 8, 0}, {48, 1, 8}};
  for (const Case& c : cases) {
    icons::Rgba out = icons::ScaleIcon(art, c.size);
    ASSERT_EQ(out.width, c.size);
    ASSERT_EQ(out.height, c.size);
    for (int y = 0; y < c.size; ++y)
      for (int x = 0; x < c.size; ++x) {
        int ax = (x - c.margin), ay = (y - c.margin);
        // Tested before At is called, because coordinates in the margin would index outside the
        // art.
        bool inside = ax >= 0 && ay >= 0 && ax < 32 * c.factor && ay < 32 * c.factor;
        uint32_t want = inside ? At(art, ax / c.factor, ay / c.factor) : kClear;
        ASSERT_EQ(At(out, x, y), want) << c.size << " at " << x << "," << y;
      }
  }
}

TEST(IconScale, HalvingKeepsTheOutlineAndMakesUpNoColour) {
  // Each result pixel stands for 2 by 2 pixels of the art. A block on an edge is half outline and
  // half inside, and black has to win; averaging would give a grey, which the set of colours below
  // would reveal.
  icons::Rgba out = icons::ScaleIcon(Framed(32), 16);
  ASSERT_EQ(out.width, 16);
  std::set<uint32_t> colours(out.pixels.begin(), out.pixels.end());
  for (uint32_t c : colours) EXPECT_TRUE(c == kBlack || c == kWhite || c == kBlue) << std::hex << c;
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(At(out, i, 0), kBlack);
    EXPECT_EQ(At(out, i, 15), kBlack);
    EXPECT_EQ(At(out, 0, i), kBlack);
    EXPECT_EQ(At(out, 15, i), kBlack);
  }
  EXPECT_EQ(At(out, 8, 8), kWhite);
}

}  // namespace
