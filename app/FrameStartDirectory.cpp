// The directory the program was started in (`nuvw DIRECTORY`, or the shell's directory) is the
// current record of the first tree, even below the search level: its missing records are
// added, as making a directory adds one.
#include <vector>

#include "app/TMainFrame.h"
#include "platform/dos/CurrentDir.h"
#include "platform/win/base/Sjis.h"

namespace {

// "C:\SUB\DEEP" -> {"SUB", "DEEP"}; a trail byte of 5C is no separator.
std::vector<std::string> PartsBelowRoot(const char* path) {
  std::vector<std::string> parts;
  std::string part;
  for (const char* p = path + 3; *p; ++p) {
    if (IsDBCSLeadByte(*p) && p[1]) {
      part += p[0];
      part += *++p;
    } else if (*p == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += *p;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

}  // namespace

void TMainFrame::NoteStartDirectory(int drive) {
  char cwd[kMaxStartPath];
  if (dos::_getdcwd(drive + 1, cwd, sizeof cwd)) m_startDirectory = cwd;
}

int TMainFrame::TakeStartDirectoryRecord() {
  if (m_startDirectoryTaken || m_startDirectory.size() <= 3) return 0;
  m_startDirectoryTaken = true;
  std::vector<std::string> parts = PartsBelowRoot(m_startDirectory.c_str());
  if (parts.empty()) return 0;
  DriveTree& tree = Tree();
  int index = 0;
  bool added = false;
  for (const std::string& name : parts) {
    const int level = tree.EntryAt(index).Level;
    int child = -1;
    for (int i = index + 1; i < tree.Count(); ++i) {
      TreeEntry e = tree.EntryAt(i);
      if (e.Level <= level || e.Level == kEndLevel) break;
      if (e.Level == level + 1 && name == e.Name) {
        child = i;
        break;
      }
    }
    if (child < 0) {
      std::string writable = name;
      tree.Select(index);
      if (tree.InsertChild(writable.data()) != 0) break;  // no room: the deepest one found
      child = index + 1;
      added = true;
    }
    index = child;
  }
  if (added) tree.Layout();
  return index;
}
