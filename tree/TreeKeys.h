// The built-in keys of the tree screen, by tree form.
#pragma once

#include "platform/win/Windows.h"

class DriveTree;
class FrameServices;
class THorzTreeView;
class TVertTreeView;

// The tree screen's store and views, as the frame hands them to the keys.
struct TreeScreen {
  DriveTree& tree;
  THorzTreeView& horz;
  TVertTreeView& vert;
};

// A key went down on the tree screen; does what the key means for the tree form shown.
void TreeKeyDown(FrameServices& frame, const TreeScreen& screen, UINT vk);
