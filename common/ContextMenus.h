// The two popup menus of the panes, built once at frame setup from their tables.
#pragma once

#include "platform/win/Windows.h"

HMENU BuildTreeContextMenu();
HMENU BuildFileContextMenu();

// Shows `menu` at the screen point with left-button tracking; a choice reaches `frame` as a
// normal menu command.
void ShowContextMenu(HMENU menu, POINT screenPt, HWND frame);
