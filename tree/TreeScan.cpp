// Build and the drive scan: the root, every directory down to the search level in the order
// the file system enumerates them, and the end marker.
#include <cstring>
#include <vector>

#include "common/ProgramValues.h"
#include "common/Settings.h"
#include "platform/dos/Dos.h"
#include "tree/DriveTree.h"
#include "tree/TScanProgressWindow.h"
#include "tree/TreeBuildState.h"
#include "tree/TreeCache.h"

namespace {

constexpr unsigned kFindMask = 0x17;  // read-only, hidden, system and directories
constexpr unsigned kDirectory = 0x10;

void ShowProgress(TScanProgressWindow* w, int count, const char* name) {
  if (w) w->Update(count, name);
}

// One directory's subdirectories, read before any of them is walked, so that a deep walk
// never holds more than one search open.
std::vector<std::string> SubdirectoriesOf(const char* pattern) {
  std::vector<std::string> names;
  dos::find_t f;
  for (unsigned err = dos::_dos_findfirst(pattern, kFindMask, &f); err == 0;
       err = dos::_dos_findnext(&f)) {
    if (f.name[0] == '.' || !(f.attrib & kDirectory)) continue;
    names.emplace_back(f.name);
  }
  return names;
}

}  // namespace

TreeBuildState& BuildState() {
  static TreeBuildState state;
  return state;
}

int DriveTree::Build() {
  // 1.
  if (!Allocate(m_drive)) return -1;
  LockedBlock<TreeEntry> records = Records();
  if (!records) return -1;
  // 2.
  ShowProgress(m_progress, 0, "");
  TreeBuildState& state = BuildState();
  bool quiet = settings::Int("Size", 0) == 2 && state.firstBuild;
  if (quiet) state.firstBuild = false;
  if (m_progress && !quiet) m_progress->Show(SW_SHOW);
  // 3.
  HCURSOR oldCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  ShowCursor(TRUE);
  m_current = 0;
  // 4.
  bool fromCache = false;
  bool keepCache = settings::Int("FileGetInfo", 0) == 1;
  if (keepCache) {
    ShowProgress(m_progress, -1, "");
    std::string dir = settings::String(settings::kMain, "TREEINFO", "", 79);
    bool skip = !dir.empty() && GetDriveType(m_drive) == DRIVE_REMOVABLE;
    if (!skip) fromCache = ReadCache(*this, records.get()) == 0;
  }
  // 5.
  int result = 0;
  if (!fromCache) {
    result = Scan(records.get());
    if (result == 0 && keepCache) WriteCache(*this, records.get());
  }
  // 6.
  records.Release();
  Layout();
  ShowCursor(FALSE);
  SetCursor(oldCursor);
  if (m_progress) m_progress->Show(SW_HIDE);
  state.lastTreeForm = settings::Int("Treemode", 1);
  // 7.
  return result;
}

int DriveTree::Scan(TreeEntry* records) {
  m_count[m_drive] = 0;
  char root[4] = {static_cast<char>('A' + m_drive), ':', '\\', 0};
  Append(records, root, 0);
  char path[kPathSize] = {static_cast<char>('A' + m_drive), ':', 0};
  int result = Walk(records, path, 1);
  Append(records, kEndMarkerName, kEndLevel);
  return result;
}

int DriveTree::Walk(TreeEntry* records, const char* path, int depth) {
  if (depth > m_level) return 0;
  size_t length = std::strlen(path);
  char pattern[kPathSize];
  // A path that leaves no room for its pattern in the 80-byte buffer cannot be enumerated:
  // its directory simply has no children.
  if (length + 4 >= sizeof pattern) return 0;
  std::memcpy(pattern, path, length);
  std::memcpy(pattern + length, "\\*.*", 5);
  for (const std::string& name : SubdirectoriesOf(pattern)) {
    ShowProgress(m_progress, m_count[m_drive], name.c_str());
    if (!Append(records, name.c_str(), depth)) return 1;
    char child[kPathSize];
    if (length + 1 + name.size() >= sizeof child) continue;
    std::memcpy(child, path, length);
    child[length] = '\\';
    std::memcpy(child + length + 1, name.c_str(), name.size() + 1);
    if (Walk(records, child, depth + 1)) return 1;
  }
  return 0;
}

bool DriveTree::Append(TreeEntry* records, const char* name, int level) {
  // The end marker always fits in the Buffer + 1 slots.
  if (m_count[m_drive] >= Capacity() && level != kEndLevel) return false;
  WriteTreeEntry(records[m_count[m_drive]], name, static_cast<uint16_t>(level));
  ++m_count[m_drive];
  return true;
}
