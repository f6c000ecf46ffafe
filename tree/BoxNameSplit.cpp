#include "tree/BoxNameSplit.h"

#include "platform/win/base/Sjis.h"

BoxLines SplitBoxName(std::string_view name) {
  size_t cut = name.size() < 8 ? name.size() : 8;
  // A lead byte in the 8th place would leave its trail byte on the second line.
  if (cut == 8) {
    size_t i = 0;
    while (i < 8) i += IsDBCSLeadByte(name[i]) ? 2 : 1;
    if (i > 8) cut = 7;
  }
  return {name.substr(0, cut), name.substr(cut)};
}
