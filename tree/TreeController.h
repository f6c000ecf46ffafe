// The tree screen's controller: the tree store, the drive table, the current drive and the
// search level; the commands, keys and activation check that change what the tree views show,
// and the tree output.
#pragma once

#include <set>
#include <string>

#include "common/DriveTable.h"
#include "common/ScreenController.h"
#include "tree/DriveTree.h"
#include "tree/TreeWatch.h"

class FrameServices;
class THorzTreeView;
class TVertTreeView;

class TreeController : public ScreenController {
 public:
  explicit TreeController(FrameServices& frame) : m_frame(frame) {}

  // The start drive and the stored search level, before any pane exists.
  void Start(int drive, int level);
  // The two views, once the frame has made them.
  void SetViews(THorzTreeView* horz, TVertTreeView* vert);

  DriveTree& Tree() { return m_tree; }
  // The drives the drive bar shows and a drive change checks against.
  DriveTable& Drives() { return m_drives; }
  WORD CurrentDrive() const { return m_currentDrive; }

  // The drive change: `barDrive` (0 is A:) from the drive bar, or -1 to ask with
  // TDriveSelectDialog.
  void ChangeDrive(int barDrive);

  // The tree's directories watched as the tree now is (after every build and change of it).
  void FollowDisk();
  // WM_DISKCHANGED on the frame: a watched directory was changed by another program.
  void DiskChanged(WPARAM wParam);

  bool Command(UINT id) override;
  void KeyDown(UINT vk) override;
  void Char(char c) override;
  void Activated() override;
  void Leave() override {}
  void Enter() override;

 private:
  void CmDriveChange();
  void CmSearchLevel();
  void CmRescan();
  void CmDirInfoSource();
  void CmDisplaySettings();
  void CmTreeOutput();

  // Both views back at the current record in the tree form now set, then the panes laid out
  // again by the settings.
  void ShowInNewForm();
  void RepaintVisibleTree();

  FrameServices& m_frame;
  DriveTree m_tree;
  DriveTable m_drives;
  WORD m_currentDrive = 0;        // 0 is A:
  WORD m_treeOutputFullPath = 0;  // the tree output's check box, kept for the run
  THorzTreeView* m_horz = nullptr;
  TVertTreeView* m_vert = nullptr;
  TreeWatch m_watch;
  std::set<std::string> m_changedWhileAway;  // branches to read when the tree is shown again
};
