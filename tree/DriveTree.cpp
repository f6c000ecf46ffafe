#include "tree/DriveTree.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/LongEntry.h"
#include "common/ProgramValues.h"
#include "platform/dos/Dos.h"
#include "tree/TreeBuildState.h"
#include "tree/TreeCache.h"

DriveTree::DriveTree() {
  BuildState() = TreeBuildState{};
  Cache() = CacheState{};
}

DriveTree::~DriveTree() {
  FreeAll();
}

void DriveTree::SetDrive(int drive) {
  m_drive = drive;
  dos::_chdrive(drive + 1);
  dos::_chdir("\\");
}

bool DriveTree::Allocate(int drive) {
  if (m_handle[drive]) return true;
  // "Buffer" comes from the settings file: a size that does not fit is no memory, never a
  // smaller block.
  int64_t records = std::max(Program().Buffer, 0) + int64_t{1};
  int64_t bytes = records * static_cast<int64_t>(sizeof(TreeEntry));
  if (bytes > 0x7FFFFFFF) return false;
  m_handle[drive] = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(bytes));
  m_capacity[drive] = static_cast<int>(records - 1);
  return m_handle[drive] != nullptr;
}

int DriveTree::Capacity() const {
  return std::min(Program().Buffer, m_capacity[m_drive]);
}

void DriveTree::Free(int drive) {
  if (m_handle[drive]) GlobalFree(m_handle[drive]);
  m_handle[drive] = nullptr;
  m_count[drive] = 0;
  ForgetHostNames(drive);
}

void DriveTree::FreeAll() {
  for (int d = 0; d < kDrives; ++d) Free(d);
}

TreeEntry DriveTree::EntryAt(int index) {
  TreeEntry e{};
  e.Level = kEndLevel;
  LockedBlock<TreeEntry> r = Records();
  if (r && index >= 0 && index < Count()) e = r[index];
  return e;
}

int DriveTree::FindName(int hint, const std::string& name) {
  LockedBlock<TreeEntry> r = Records();
  int count = Count();
  int found = -1;
  if (r && count > 0) {
    int start = hint >= 0 && hint < count ? hint : 0;
    // One pass over the array: a name that is gone ends the search.
    for (int k = 0; k < count && found < 0; ++k) {
      int i = (start + k) % count;
      if (name == std::string_view(r[i].Name, strnlen(r[i].Name, sizeof r[i].Name))) found = i;
    }
  }
  return found;
}

void DriveTree::Select(int index) {
  LockedBlock<TreeEntry> r = Records();
  if (!r) return;
  if (m_current >= 0 && m_current < Count()) r[m_current].Current = 0;
  m_current = index;
  if (index >= 0 && index < Count()) r[index].Current = 1;
}

int DriveTree::InsertChild(char* name, std::string hostName) {
  if (Count() >= Capacity()) return -1;
  LockedBlock<TreeEntry> r = Records();
  if (!r) return -1;
  AnsiUpper(name);
  int at = m_current + 1;
  std::memmove(&r[at + 1], &r[at], static_cast<size_t>(Count() - at) * sizeof(TreeEntry));
  WriteTreeEntry(r[at], name, static_cast<uint16_t>(r[m_current].Level + 1));
  std::vector<std::optional<std::string>>& hosts = m_hostNames[m_drive];
  if (hosts.size() == static_cast<size_t>(Count()))
    hosts.insert(hosts.begin() + at,
                 hostName.empty() ? std::nullopt : std::optional<std::string>(hostName));
  ++m_count[m_drive];
  return 0;
}

void DriveTree::Rename(int index, const char* name, std::string hostName) {
  LockedBlock<TreeEntry> r = Records();
  if (!r || index < 0 || index >= Count()) return;
  std::memset(r[index].Name, 0, sizeof r[index].Name);
  std::memcpy(r[index].Name, name, strnlen(name, sizeof r[index].Name - 2));
  std::vector<std::optional<std::string>>& hosts = HostNames();
  hosts[index] = hostName.empty() ? std::nullopt : std::optional<std::string>(hostName);
}

void DriveTree::RemoveCurrent() {
  int c = m_current;
  if (c <= 0 || c >= Count() - 1) return;  // never the root nor the end marker
  LockedBlock<TreeEntry> r = Records();
  if (!r) return;
  std::memmove(&r[c], &r[c + 1], static_cast<size_t>(Count() - c - 1) * sizeof(TreeEntry));
  std::vector<std::optional<std::string>>& hosts = m_hostNames[m_drive];
  if (hosts.size() == static_cast<size_t>(Count())) hosts.erase(hosts.begin() + c);
  --m_count[m_drive];
  m_current = c - 1;
  r[m_current].Current = 1;
}

std::string DriveTree::PathOf(int index) {
  LockedBlock<TreeEntry> r = Records();
  if (!r || index <= 0 || index >= Count()) return std::string();
  std::string path;
  if (r[index].Level >= 1) path = r[index].Name;
  int wanted = r[index].Level - 1;
  for (int i = index - 1; i > 0 && wanted >= 1; --i) {
    if (r[i].Level == wanted) {
      path = std::string(r[i].Name) + "\\" + path;
      --wanted;
    }
  }
  return path;
}

std::vector<std::optional<std::string>>& DriveTree::HostNames() {
  std::vector<std::optional<std::string>>& hosts = m_hostNames[m_drive];
  if (hosts.size() != static_cast<size_t>(Count())) hosts.assign(static_cast<size_t>(Count()), {});
  return hosts;
}

std::string DriveTree::HostNameOf(int index) {
  const TreeEntry e = EntryAt(index);
  const std::string dosName(e.Name, strnlen(e.Name, sizeof e.Name));
  if (index <= 0 || e.Level == kEndLevel) return dosName;
  std::optional<std::string>& host = HostNames()[static_cast<size_t>(index)];
  if (!host) {
    std::string full = FullPathOf(index);
    std::string parent = full.substr(0, full.size() - dosName.size());
    auto found = LongEntryByDosName(parent, dosName);
    host = found ? std::string(found->hostName) : dosName;
  }
  return *host;
}

std::string DriveTree::FullPathOf(int index) {
  return std::string(1, EntryAt(0).Name[0]) + ":\\" + PathOf(index);
}
