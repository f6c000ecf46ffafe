// The directory copy's step, one per tick: the files of the source directory, then, with
// subdirectories, those of each directory of its subtree in the tree's order, each into the
// same place below the target, which is made on the way.
#pragma once

#include <string>
#include <vector>

#include "ops/CopyRun.h"
#include "platform/dos/Dos.h"
#include "tree/TreeEntry.h"

class DriveTree;

// Record `index` of the store's current drive and the records of its subtree.
std::vector<TreeEntry> SubtreeOf(DriveTree& tree, int index);

class DirectoryCopyStep : public CopyStep {
 public:
  // `subtree`: the source entry and the records of its subtree as the store held them when
  // the run began; later changes of the store do not reach the walk. `rescan`: the end drops
  // the cache of `drive` and has the frame build its tree again.
  DirectoryCopyStep(HWND frame, std::vector<TreeEntry> subtree, bool rescan, int drive);

  bool Step(CopyRun& run, short* result) override;
  void Finished(CopyRun& run) override;

 private:
  // Phase 0.
  short NextDirectory(CopyRun& run);
  // Phases 1 and 2.
  short NextFile(CopyRun& run);
  // The message for a directory whose path does not fit; the walk goes on.
  void TooLong(CopyRun& run);

  HWND m_frame;
  std::vector<TreeEntry> m_subtree;
  bool m_rescan;
  int m_drive;
  size_t m_current = 0;  // the walk position in m_subtree
  // The target directory made for each level above the walk position, the nearest last;
  // empty for one that could not be made, so nothing goes below it.
  std::vector<std::string> m_targets;
  int m_phase = 1;  // the source root's own files first
  dos::find_t m_search{};
};
