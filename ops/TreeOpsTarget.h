// What the tree screen's file operations act on: the frame, the tree store and both views.
#pragma once

#include <string>

class DriveTree;
class FrameServices;
class THorzTreeView;
class TVertTreeView;

struct TreeOpsTarget {
  FrameServices& frame;
  DriveTree& tree;
  THorzTreeView* horz;
  TVertTreeView* vert;

  // The full path of the current record; empty when it does not fit in kMaxPath bytes.
  std::string CurrentPath() const;
  // The frame's current-directory update, at once (WM_DIRCHANGED sent) or queued (posted).
  void SendDirChanged() const;
  void PostDirChanged() const;
  // The cache file is saved when "FileGetInfo" is 1.
  void SaveCacheIfKept() const;
  // After records came or went: layout, extents and both views' ranges, repainted.
  void RelayoutViews() const;
};
