// The drive both tree cache benches start on.
#pragma once

#include <cstdio>
#include <filesystem>

// 20 x 20 parents of 49 leaves each below `root`: 20,020 directories on three levels.
inline void MakeTwentyThousandDirectories(const std::filesystem::path& root) {
  char name[16];
  for (int a = 0; a < 20; ++a)
    for (int b = 0; b < 20; ++b)
      for (int c = 0; c < 49; ++c) {
        std::snprintf(name, sizeof name, "A%02d/B%02d/C%02d", a, b, c);
        std::filesystem::create_directories(root / name);
      }
}
