// Files and directories dropped into one directory: each item is confirmed (unless the
// user switched that off) and copied or moved by the copy engine through the frame's copy
// run; a dropped directory gives only its own files, straight into the target.
#pragma once

#include <string>

#include "platform/win/Windows.h"

class FrameServices;
class TWindow;

namespace drop {

// `owner` (the pane dropped on) owns the dialogs and messages; `frame` gives the copy run.
void ProcessDrop(HDROP drop, const std::string& targetDir, TWindow* owner, FrameServices& frame);

}  // namespace drop
