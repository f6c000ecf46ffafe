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
  // How many files match `pattern`.
  int Run(const char* pattern) {
    LockedBlock<TreeEntry> records = m_tree.Records();
    int used = 0;
    int found = 0;
    SearchTreeFiles(nullptr, records.get(), 0, pattern, m_block.data(), &used, &found);
    return found;
  }
  int Directories() const { return m_tree.Count() - 1; }

 private:
  DriveTree m_tree;
  std::vector<char> m_block;
};
