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

void TMainFrame::NoteStartDirectory() {
  char cwd[kMaxStartPath];
  if (dos::_getdcwd(m_currentDrive + 1, cwd, sizeof cwd)) m_startDirectory = cwd;
}

int TMainFrame::TakeStartDirectoryRecord() {
  if (m_startDirectoryTaken || m_startDirectory.size() <= 3) return 0;
  m_startDirectoryTaken = true;
  std::vector<std::string> parts = PartsBelowRoot(m_startDirectory.c_str());
  if (parts.empty()) return 0;
  int index = 0;
  bool added = false;
  for (const std::string& name : parts) {
    const int level = m_tree.EntryAt(index).Level;
    int child = -1;
    for (int i = index + 1; i < m_tree.Count(); ++i) {
      TreeEntry e = m_tree.EntryAt(i);
      if (e.Level <= level || e.Level == kEndLevel) break;
      if (e.Level == level + 1 && name == e.Name) {
        child = i;
        break;
      }
    }
    if (child < 0) {
      std::string writable = name;
      m_tree.Select(index);
      if (m_tree.InsertChild(writable.data()) != 0) break;  // no room: the deepest one found
      child = index + 1;
      added = true;
    }
    index = child;
  }
  if (added) m_tree.Layout();
  return index;
}
