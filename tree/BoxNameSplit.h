// A name box holds two lines: the longest beginning of the name of at most 8 bytes that does
// not cut a double-byte character, and the rest.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/base/WinTypes.h"

struct BoxLines {
  std::string_view first;
  std::string_view second;
};

BoxLines SplitBoxName(std::string_view name);

// A host name in the long-name view (UTF-8), as it fits a box `width` pixels wide in the
// DC's font: the first line the longest head of whole characters that fits, broken after its
// last blank when the name goes on and the head has one; the second line the rest, cut to
// the width with "…". Blanks at the break are dropped.
struct LongBoxLines {
  std::string first;
  std::string second;
};

LongBoxLines SplitLongBoxName(HDC dc, std::string_view utf8, int width);
