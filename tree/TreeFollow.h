// The tree following a directory another program changed: its branch read again as a rescan
// of that branch, the cache following, the selection kept on its directory (or the nearest
// one above it that is still there) and both views shown anew.
#pragma once

#include <string>

class DriveTree;
class FrameServices;
class THorzTreeView;
class TVertTreeView;

void FollowBranch(FrameServices& frame, DriveTree& tree, THorzTreeView& horz, TVertTreeView& vert,
                  const std::string& dir);
