// The built-in keys of the tree screen, by tree form.
#pragma once

#include "platform/win/Windows.h"

class TMainFrame;

// A key went down on the tree screen; does what the key means for the tree form shown.
void TreeKeyDown(TMainFrame& frame, UINT vk);
