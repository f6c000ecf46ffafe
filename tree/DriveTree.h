// The tree store: per drive letter, that drive's directory tree as one flat array of
// TreeEntry records in depth-first order, ending in the end marker, in a movable global
// block of Buffer + 1 records; and the geometry of the horizontal tree drawing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/LockedBlock.h"
#include "platform/win/Windows.h"
#include "tree/TreeEntry.h"

class TScanProgressWindow;
namespace dos {
struct FoundDirectory;
struct DirMount;
}  // namespace dos

class DriveTree {
 public:
  static constexpr int kDrives = 26;
  static constexpr int kPathSize = 80;  // DOS paths, terminating zero included

  // The program's store is made once per run: the builds' remembered state starts afresh.
  DriveTree();
  ~DriveTree();
  DriveTree(const DriveTree&) = delete;
  DriveTree& operator=(const DriveTree&) = delete;

  // Makes `drive` (0 is A:) the current one: also the process's current DOS drive, with the
  // root as its current directory.
  void SetDrive(int drive);
  int Drive() const { return m_drive; }
  void SetSearchLevel(int level) { m_level = level; }
  int SearchLevel() const { return m_level; }
  void SetProgressWindow(TScanProgressWindow* window) { m_progress = window; }

  // 0 built, 1 too many directories (the part found so far stays), -1 out of memory.
  int Build();
  // The subtree of record `index` read again from the disk down to the search level, as a
  // scan lists it, the rest of the array kept; then Layout, and only the root is current.
  // False, with the array untouched, when the disk holds the directories the subtree shows
  // (in whatever order) or the array has no room for what it holds.
  bool RescanBranch(int index);
  // Directories of the last scan listed but not walked: their DOS path would not fit.
  int LeftOut() const { return m_leftOut; }

  int Count() const { return m_count[m_drive]; }
  int Count(int drive) const { return m_count[drive]; }
  // The records locked while the guard lives; null when the drive has no array.
  LockedBlock<TreeEntry> Records() { return Records(m_drive); }
  LockedBlock<TreeEntry> Records(int drive) { return LockedBlock<TreeEntry>(m_handle[drive]); }
  void Free() { Free(m_drive); }
  void Free(int drive);
  // Frees every drive's array.
  void FreeAll();

  // X, Y of every record and the extents, from the record order and levels.
  void Layout();
  LONG MaxX() const { return m_maxX[m_drive]; }
  LONG MaxY() const { return m_maxY[m_drive]; }

  void Select(int index);
  int CurrentIndex() const { return m_current; }
  // A new first child of the current record; -1 when the array is full. `hostName` is the
  // host name it was made with, when known.
  int InsertChild(char* name, std::string hostName = {});
  // Record `index` under a new DOS name, and the host name it now has when known.
  void Rename(int index, const char* name, std::string hostName = {});
  // Removes the current record (never the root); the one before it becomes current.
  void RemoveCurrent();
  // The path below the root of record `index` (empty for the root).
  std::string PathOf(int index);
  // The full path of record `index`: the root record's drive letter, ":\" and the path below
  // the root ("C:\" for the root). It may be too long for DOS, as a scan lists directories
  // too deep to be named: FittingPath tells.
  std::string FullPathOf(int index);

  // The host name of record `index` (UTF-8), for the long-name view: the root's own name,
  // and the DOS name of a record whose directory the host no longer has.
  std::string HostNameOf(int index);

  // The first record named `name` (case-sensitive) from `hint` on, round the array once;
  // -1 when there is none.
  int FindName(int hint, const std::string& name);

  // A copy of record `index` of the current drive (the end marker's level when out of range).
  TreeEntry EntryAt(int index);

 private:
  // The cache reader fills the array and its count as a scan does.
  friend int ReadCache(DriveTree& tree, TreeEntry* records);

  bool Allocate(int drive);
  // The most records the current drive's array may hold besides the end marker.
  int Capacity() const;
  int Scan(TreeEntry* records);
  // Walk with the drive root's mount taken for the comparisons.
  int WalkOnRootMount(TreeEntry* records, const char* path, int depth);
  // 1 when a record was refused: the scan ends there.
  // `dir` is where `path` was found (null for the root).
  int Walk(TreeEntry* records, const char* path, const dos::FoundDirectory* dir, int depth);
  bool Append(TreeEntry* records, const char* name, int level);
  void LayoutColumns(TreeEntry* records, int count);
  void LayoutCentreParents(TreeEntry* records, int count);

  // The host names are looked up as the records are first drawn, and kept in step with
  // the array; a build or a free forgets them.
  void ForgetHostNames(int drive) { m_hostNames[drive].clear(); }
  std::vector<std::optional<std::string>>& HostNames();

  HGLOBAL m_handle[kDrives] = {};
  int m_capacity[kDrives] = {};  // Buffer when the block was made
  int m_count[kDrives] = {};
  std::vector<std::optional<std::string>> m_hostNames[kDrives];
  LONG m_maxX[kDrives] = {};
  LONG m_maxY[kDrives] = {};
  int m_level = 1;
  int m_drive = 2;
  int m_current = 0;
  int m_leftOut = 0;
  const dos::DirMount* m_scanRoot = nullptr;  // the drive root's mount while a scan runs
  TScanProgressWindow* m_progress = nullptr;
};
