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

  // The watches made to match the tree as it is now; cheap when it has not changed, and
  // only the changed branch is gone over when the rest of the tree stayed as it was.
  void Follow(HWND hwnd, DriveTree& tree);
  void Stop();
  // The directory of a WM_DISKCHANGED of ours.
  std::optional<std::string> DirectoryOf(WPARAM wParam) const;
  void AgainLater(WPARAM wParam) const;

 private:
  // What of a record decides its path.
  struct Key {
    uint16_t level;
    char name[13];
    bool operator==(const Key&) const = default;
  };
  // A directory watched, and how many records of the tree are it.
  struct Watched {
    int uses = 0;
    std::unique_ptr<DirectoryWatch> watch;
  };

  const DirectoryWatch* WatchOf(WPARAM wParam) const;
  void Rebuild(HWND hwnd, DriveTree& tree, std::vector<Key> keys);
  bool FollowBranch(const std::vector<Key>& keys);
  void Want(const std::string& path);
  void Unwant(const std::string& path);

  HWND m_hwnd = nullptr;
  int m_drive = -1;
  int m_searchLevel = -1;
  bool m_capped = false;  // more directories than watches: every change is a rebuild
  bool m_told = false;    // the bound was said once
  // The records and their paths the watches were made for; a tree delete follows the tree
  // once per directory it removes, so a change is found by comparing them.
  std::vector<Key> m_keys;
  std::vector<std::string> m_paths;
  size_t m_wanted = 0;  // records watched
  std::unordered_map<std::string, Watched> m_watches;
};

// The full path of every record of the current drive's tree, the end marker left out.
std::vector<std::string> FullPathsOf(DriveTree& tree);
