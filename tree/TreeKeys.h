// The built-in keys of the tree screen, by tree form.
#pragma once

#include "platform/win/Windows.h"

class DriveTree;
class FrameServices;
class THorzTreeView;
class TVertTreeView;

// A key went down on the tree screen; does what the key means for the tree form shown.
void TreeKeyDown(FrameServices& frame, DriveTree& tree, THorzTreeView& horz, TVertTreeView& vert,
                 UINT vk);
