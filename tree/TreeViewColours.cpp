/*
 * Replaces an incomplete colour set whole: one null brush also discards the other brush and both
 * text colours.
 */
#include "tree/TreeViewColours.h"

TreeViewColours ColoursOrDefault(const TreeViewColours& given) {
  if (given.window && given.highlight) return given;
  // Stock brushes need no DeleteObject.
  return {reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
          reinterpret_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)), GetSysColor(COLOR_WINDOWTEXT),
          GetSysColor(COLOR_HIGHLIGHTTEXT)};
}
