/*
 * Checks, from tables of displays, how a whole-number scale is chosen and when a requested one is
 * refused. The choice takes a forced scale first, then a usable environment value, then the
 * display's dots per inch. Only the last is lowered to leave room for the program; the refusal is
 * a separate check that yields a message or nothing.
 */
#include <gtest/gtest.h>

#include "platform/host/DisplayScale.h"

namespace host {
namespace {

TEST(ChooseDisplayScale, ForcedThenEnvironmentThenDisplay) {
  struct Case {
    std::optional<int> forced;
    const char* env;
    float dpi;
    int w, h;
    int scale;
  };
  // The dots per inch are divided by 96 and rounded down: 191 gives 1, 192 gives 2. 400 would give
  // 4, but 1280 x 960 leaves 640 x 480 at 2.
  const Case cases[] = {
      {std::nullopt, nullptr, 96, 1920, 1080, 1},
      {std::nullopt, nullptr, 191, 3840, 2160, 1},
      {std::nullopt, nullptr, 192, 3840, 2160, 2},
      {std::nullopt, nullptr, 300, 3840, 2160, 3},
      {std::nullopt, nullptr, 0, 3840, 2160, 1},  // the display would not tell
      // Never so large that less than 640 x 480 is left for the program.
      {std::nullopt, nullptr, 400, 1280, 960, 2},
      {std::nullopt, nullptr, 200, 1024, 768, 1},
      {std::nullopt, "3", 96, 1024, 768, 3},  // asked for: the user knows best
      {std::nullopt, "0", 192, 3840, 2160, 2},
      {std::nullopt, "x", 192, 3840, 2160, 2},
      {std::nullopt, "9", 96, 3840, 2160, 1},
      {std::nullopt, "", 96, 3840, 2160, 1},
      {2, "3", 96, 1024, 768, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseDisplayScale(c.forced, c.env, c.dpi, c.w, c.h), c.scale)
        << (c.env ? c.env : "-") << " " << c.dpi << " " << c.w;
  }
}

TEST(ScaleRefusal, AScaleWhoseScreenIsBelowTheFramesMinimumIsRefused) {
  struct Case {
    int scale, w, h;
    const char* refusal;  // "" when the scale fits
  };
  // 2560 x 1440 at 3 still leaves 853 x 480; at 4 the height falls to 360.
  const Case cases[] = {
      {2, 1280, 800,
       "scale 2 leaves a screen of 640 x 400 on this 1280 x 800 display, smaller than the "
       "640 x 480 the program needs; scale 1 is the largest that fits"},
      {2, 1280, 960, ""},
      {3, 2560, 1440, ""},
      {4, 2560, 1440,
       "scale 4 leaves a screen of 640 x 360 on this 2560 x 1440 display, smaller than the "
       "640 x 480 the program needs; scale 3 is the largest that fits"},
      {1, 600, 400, ""},  // the desktop itself, however small
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleRefusal(c.scale, c.w, c.h).value_or(""), c.refusal) << c.scale << " " << c.w;
  }
}

}  // namespace
}  // namespace host
