// Files and directories dropped into one directory: each item is confirmed (unless the
// user switched that off) and copied or moved by the frame's WM_DROPCOPY; a dropped
// directory gives only its own files, straight into the target.
#pragma once

#include <string>

#include "platform/win/Windows.h"

class TWindow;

namespace drop {

// `owner` (the pane dropped on) owns the dialogs and messages; `frame` takes WM_DROPCOPY.
void ProcessDrop(HDROP drop, const std::string& targetDir, TWindow* owner, HWND frame);

}  // namespace drop
