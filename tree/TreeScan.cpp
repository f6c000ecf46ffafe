// Build and the drive scan: the root, every directory down to the search level in the order
// the file system enumerates them, and the end marker.
#include <cstring>
#include <vector>

#include "common/ErrorBox.h"
#include "common/ProgramValues.h"
#include "common/Settings.h"
#include "common/StringIds.h"
#include "platform/dos/Dos.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/CachePath.h"
#include "tree/DriveTree.h"
#include "tree/TScanProgressWindow.h"
#include "tree/TreeBuildState.h"
#include "tree/TreeCache.h"

namespace {

constexpr unsigned kFindMask = 0x17;  // read-only, hidden, system and directories

void ShowProgress(TScanProgressWindow* w, int count, const char* name) {
  if (w) w->Update(count, name);
}

// One directory's subdirectories, read before any of them is walked, so that a deep walk
// never holds more than one search open. Only names are needed: files are passed over unread.
// With `within`, a directory on another mount is not read: it has none for this drive.
std::vector<dos::FoundDirectory> SubdirectoriesOf(const char* pattern,
                                                  const dos::FoundDirectory* dir,
                                                  const dos::DirMount* within = nullptr) {
  std::vector<dos::FoundDirectory> found;
  if (dir)
    dos::FindSubdirectories(*dir, "*.*", kFindMask, &found, within);
  else
    dos::FindSubdirectories(pattern, kFindMask, &found);
  return found;
}

// A directory left unwalked for its path's length counts only when something was left out.
bool HasSubdirectories(const dos::FoundDirectory* dir) {
  if (!dir) return false;
  for (const dos::FoundDirectory& sub : SubdirectoriesOf(nullptr, dir))
    if (sub.name[0] != '.') return true;
  return false;
}

// Said once after the scan, in the style of "too many directories", to the progress
// window's owner; a scan without one (a bench, a test of the store) has no one to tell.
void ReportLeftOut(TScanProgressWindow* progress, int leftOut) {
  if (leftOut <= 0 || !progress || !progress->Parent) return;
  char text[WSPRINTF_LIMIT];
  wsprintf(text, LoadText(kStrDirectoriesLeftOut).c_str(), leftOut);
  ShowErrorText(progress->Parent->HWindow, text);
}

}  // namespace

TreeBuildState& BuildState() {
  static TreeBuildState state;
  return state;
}

int DriveTree::Build() {
  // 1. Room for the drive's records.
  if (!Allocate(m_drive)) return -1;
  LockedBlock<TreeEntry> records = Records();
  if (!records) return -1;
  // 2. The progress window (not on a minimized first start).
  ShowProgress(m_progress, 0, "");
  TreeBuildState& state = BuildState();
  bool quiet = settings::Int("Size", 0) == 2 && state.firstBuild;
  if (quiet) state.firstBuild = false;
  if (m_progress && !quiet) m_progress->Show(SW_SHOW);
  // 3. The hourglass; the cursor on the root.
  HCURSOR oldCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  ShowCursor(TRUE);
  m_current = 0;
  m_leftOut = 0;
  ForgetHostNames(m_drive);
  // 4. The cache, when one is kept and the drive is not a removable one with its own.
  bool fromCache = false;
  bool keepCache = settings::Int("FileGetInfo", 0) == 1;
  if (keepCache) {
    ShowProgress(m_progress, -1, "");
    bool skip = !CacheDirectory().empty() && GetDriveType(m_drive) == DRIVE_REMOVABLE;
    if (!skip) fromCache = ReadCache(*this, records.get()) == 0;
  }
  // 5. Otherwise the scan, written to the cache when one is kept.
  int result = 0;
  if (!fromCache) {
    result = Scan(records.get());
    if (result == 0 && keepCache) WriteCache(*this, records.get());
  }
  // 6. Lay the tree out; the cursor and the progress window as they were, its last count
  //    drawn first.
  if (m_progress) m_progress->DrawLast();
  records.Release();
  Layout();
  ShowCursor(FALSE);
  SetCursor(oldCursor);
  if (m_progress) m_progress->Show(SW_HIDE);
  state.lastTreeForm = settings::Int("Treemode", 1);
  ReportLeftOut(m_progress, m_leftOut);
  // 7. The scan's result.
  return result;
}

int DriveTree::Scan(TreeEntry* records) {
  m_count[m_drive] = 0;
  m_leftOut = 0;
  char root[4] = {static_cast<char>('A' + m_drive), ':', '\\', 0};
  Append(records, root, 0);
  char path[kPathSize] = {static_cast<char>('A' + m_drive), ':', 0};
  int result = WalkOnRootMount(records, path, 1);
  Append(records, kEndMarkerName, kEndLevel);
  return result;
}

int DriveTree::WalkOnRootMount(TreeEntry* records, const char* path, int depth) {
  // The root's mount is taken once: every directory of the walk is compared with it.
  dos::FoundDirectory rootFound;
  dos::DirMount rootMount;
  m_scanRoot = dos::RootFound(m_drive, &rootFound) && dos::MountOfFound(rootFound, &rootMount) == 0
                   ? &rootMount
                   : nullptr;
  int result = Walk(records, path, nullptr, depth);
  m_scanRoot = nullptr;
  return result;
}

int DriveTree::Walk(TreeEntry* records, const char* path, const dos::FoundDirectory* dir,
                    int depth) {
  if (depth > m_level) return 0;
  size_t length = std::strlen(path);
  char pattern[kPathSize];
  // A path that leaves no room for its pattern in the 80-byte buffer cannot be enumerated:
  // its directory is listed without children, and the user is told how many were.
  if (length + 4 >= sizeof pattern) {
    if (HasSubdirectories(dir)) ++m_leftOut;
    return 0;
  }
  // A directory on another device or mount (a bind mount of the drive, say) is listed, but
  // what lies below it is not this drive's tree: the listing checks it with the status it
  // reads the directory by. Without the root's mount nothing below the start is walked.
  if (dir && !m_scanRoot) return 0;
  std::memcpy(pattern, path, length);
  std::memcpy(pattern + length, "\\*.*", 5);
  for (const dos::FoundDirectory& sub : SubdirectoriesOf(pattern, dir, m_scanRoot)) {
    ShowProgress(m_progress, m_count[m_drive], sub.name);
    if (!Append(records, sub.name, depth)) return 1;
    char child[kPathSize];
    size_t nameLength = std::strlen(sub.name);
    if (length + 1 + nameLength >= sizeof child) {
      if (depth + 1 <= m_level && HasSubdirectories(&sub)) ++m_leftOut;
      continue;
    }
    std::memcpy(child, path, length);
    child[length] = '\\';
    std::memcpy(child + length + 1, sub.name, nameLength + 1);
    if (Walk(records, child, &sub, depth + 1)) return 1;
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
