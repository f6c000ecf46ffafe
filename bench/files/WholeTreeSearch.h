// A drive's tree scanned to every level, then searched whole, as the file search does.
#pragma once

#include <vector>

#include "common/ProgramValues.h"
#include "files/SearchFiles.h"
#include "tree/DriveTree.h"

class WholeTreeSearch {
 public:
  WholeTreeSearch(int drive, int buffer) : m_block(kSearchLines * kSearchLineBytes) {
    Program().Buffer = buffer;
    m_tree.SetDrive(drive);
    m_tree.SetSearchLevel(32);
    m_tree.Build();
  }
  // How many files match `pattern` (a host-name pattern with `longNames`).
  int Run(const char* pattern, bool longNames = false) {
    LockedBlock<TreeEntry> records = m_tree.Records();
    SearchResults results;
    results.block = m_block.data();
    results.longNames = longNames;
    SearchTreeFiles(nullptr, records.get(), 0, pattern, results);
    return results.found;
  }
  int Directories() const { return m_tree.Count() - 1; }

 private:
  DriveTree m_tree;
  std::vector<char> m_block;
};
