// The per-drive tree store. For now it knows the current drive and the search level; the
// records, the scan and the layout come with the tree views.
#pragma once

#include <string>

#include "platform/win/Windows.h"

class DriveTree {
 public:
  // Makes `drive` (0 is A:) the current one: also the process's current DOS drive, with the
  // root as its current directory.
  void SetDrive(int drive);
  int Drive() const { return m_drive; }
  void SetSearchLevel(int level) { m_level = level; }
  int SearchLevel() const { return m_level; }
  // The path below the root of record `index` (empty for the root).
  std::string PathOf(int index) const;
  int CurrentIndex() const { return 0; }
  // Frees every drive's tree array.
  void FreeAll() {}

 private:
  int m_drive = 2;
  int m_level = 1;
};
