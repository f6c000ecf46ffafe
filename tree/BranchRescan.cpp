// A branch of the tree read again from the disk: what another program made, removed or
// renamed below one directory, without scanning the whole drive.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tree/DriveTree.h"

namespace {

// The paths below the branch's directory of the records [begin, end), sorted: what the
// branch shows, whatever the order of its records.
std::vector<std::string> PathsOf(const TreeEntry* begin, const TreeEntry* end) {
  std::vector<std::string> paths;
  std::vector<std::string> byLevel;
  const int top = begin == end ? 0 : begin->Level;
  for (const TreeEntry* e = begin; e != end; ++e) {
    const size_t depth = static_cast<size_t>(e->Level - top);
    byLevel.resize(depth + 1);
    const std::string name(e->Name, strnlen(e->Name, sizeof e->Name));
    byLevel[depth] = depth == 0 ? name : byLevel[depth - 1] + "\\" + name;
    paths.push_back(byLevel[depth]);
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

int BranchEnd(const TreeEntry* records, int count, int index) {
  int end = index + 1;
  while (end < count && records[end].Level > records[index].Level &&
         records[end].Level != kEndLevel)
    ++end;
  return end;
}

}  // namespace

bool DriveTree::RescanBranch(int index) {
  LockedBlock<TreeEntry> records = Records();
  const int count = Count();
  if (!records || index < 0 || index >= count - 1) return false;
  const int level = records[index].Level;
  // 1. The array as it is, and the records after the branch (end marker included).
  const std::vector<TreeEntry> old(records.get(), records.get() + count);
  const int after = BranchEnd(records.get(), count, index);
  // 2. The branch walked again in place of its old records, quietly: no progress window.
  const std::string path =
      index == 0 ? std::string{static_cast<char>('A' + m_drive), ':'} : FullPathOf(index);
  m_count[m_drive] = index + 1;
  TScanProgressWindow* progress = std::exchange(m_progress, nullptr);
  const int leftOut = m_leftOut;
  bool full =
      path.size() < kPathSize && WalkOnRootMount(records.get(), path.c_str(), level + 1) != 0;
  m_leftOut = leftOut;
  m_progress = progress;
  // 3. The rest back behind it, as far as there is room.
  for (int i = after; i < count && !full; ++i) {
    if (old[i].Level != kEndLevel && m_count[m_drive] >= Capacity()) {
      full = true;
    } else {
      records[m_count[m_drive]++] = old[i];
    }
  }
  // 4. No room for what the disk holds, or nothing changed: the tree stays as it was. A
  //    full tree never drops a directory it shows for one it does not.
  const int newAfter = BranchEnd(records.get(), m_count[m_drive], index);
  if (full || PathsOf(old.data() + index + 1, old.data() + after) ==
                  PathsOf(records.get() + index + 1, records.get() + newAfter)) {
    std::copy(old.begin(), old.end(), records.get());
    m_count[m_drive] = count;
    return false;
  }
  // 5. The root current, the tree laid out.
  for (int i = 0; i < m_count[m_drive]; ++i) records[i].Current = 0;
  records[0].Current = 1;
  m_current = 0;
  records.Release();
  Layout();
  return true;
}
