// What both tree views draw with, given by the frame: the window and highlight brushes and
// their text colours.
#pragma once

#include "platform/win/Windows.h"

struct TreeViewColours {
  HBRUSH window = nullptr;
  HBRUSH highlight = nullptr;
  COLORREF windowText = 0;
  COLORREF highlightText = 0;
};

// `given` when it holds both brushes; the stock brushes and the system colours otherwise.
TreeViewColours ColoursOrDefault(const TreeViewColours& given);
