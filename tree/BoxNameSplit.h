// A name box holds two lines: the longest beginning of the name of at most 8 bytes that does
// not cut a double-byte character, and the rest.
#pragma once

#include <string_view>

struct BoxLines {
  std::string_view first;
  std::string_view second;
};

BoxLines SplitBoxName(std::string_view name);
