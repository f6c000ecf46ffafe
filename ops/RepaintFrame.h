// The copy commands' "whole frame repainted with erase": the frame and every window in it, as
// the window system does for a parent that does not clip its children.
#pragma once

#include "platform/win/Windows.h"

void RepaintWholeFrame(HWND frame);
