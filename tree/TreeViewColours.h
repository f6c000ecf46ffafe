// What both tree views draw with, given by the frame: the window and highlight brushes and
// their text colours.
#pragma once

#include "platform/win/Windows.h"

class DriveTree;
class TWindow;

struct TreeViewColours {
  HBRUSH window = nullptr;
  HBRUSH highlight = nullptr;
  COLORREF windowText = 0;
  COLORREF highlightText = 0;
};

// The frame's tree store and colours, when `frame` is the main frame; null and the system
// colours otherwise.
DriveTree* FrameTreeStore(TWindow* frame);
TreeViewColours FrameColours(TWindow* frame);
