// Command 106: the current directory on the tree screen (renamed in its parent through the
// FCB service), the cursor file on the file screen (its attributes kept).
#pragma once

#include "ops/TreeOpsTarget.h"

class TFileWindow;

void RenameDirectory(const TreeOpsTarget& screen);
void RenameFile(FrameServices& frame, TFileWindow* files);
