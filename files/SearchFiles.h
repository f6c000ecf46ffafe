// The file search: files whose names match a DOS wildcard, in the current tree directory and
// every directory below it that the last scan recorded, listed grouped by directory.
#pragma once

#include <functional>

#include "platform/win/Windows.h"

class DriveTree;
class TWindow;

inline constexpr int kSearchLines = 500;     // result lines of the result block
inline constexpr int kSearchLineBytes = 80;  // each a zero-ended text

// Command 107 on the tree screen. `setBusy` is called with 1 when the walk starts and 0 when
// it ends; between directories one queued message is dispatched.
void SearchFiles(TWindow* parent, DriveTree& tree, const std::function<void(WORD)>& setBusy);
