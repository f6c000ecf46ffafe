// The tree following what other programs do below the shown drive: every directory of the
// tree whose subdirectories the tree shows is watched for subdirectories made, removed or
// renamed, nearest the root first and at most kMaxDirectories of them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/DirectoryWatch.h"

class DriveTree;

class TreeWatch {
 public:
  static constexpr size_t kMaxDirectories = 900;  // the file views keep watches of their own

  // The watches made to match the tree as it is now; cheap when it has not changed.
  void Follow(HWND hwnd, DriveTree& tree);
  void Stop();
  // The directory of a WM_DISKCHANGED of ours.
  std::optional<std::string> DirectoryOf(WPARAM wParam) const;
  void AgainLater(WPARAM wParam) const;

 private:
  const DirectoryWatch* WatchOf(WPARAM wParam) const;

  HWND m_hwnd = nullptr;
  uint64_t m_signature = 0;
  bool m_told = false;  // the bound was said once
  // By hash: a tree delete follows the tree once per directory it removes.
  std::unordered_map<std::string, std::unique_ptr<DirectoryWatch>> m_watches;
};

// The full path of every record of the current drive's tree, the end marker left out.
std::vector<std::string> FullPathsOf(DriveTree& tree);
