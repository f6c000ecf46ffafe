#include "tree/TreeWatch.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "tree/DriveTree.h"

namespace {

// The path of a record below the latest record of each level before it, as FullPathsOf has it.
std::string PathBelow(const std::vector<std::string>& byLevel, size_t level,
                      const std::string& name) {
  if (level == 0) return name;  // "C:\"
  if (level > byLevel.size()) return std::string();
  const std::string& parent = byLevel[level - 1];
  return level == 1 ? parent + name : parent + "\\" + name;
}

}  // namespace

std::vector<std::string> FullPathsOf(DriveTree& tree) {
  std::vector<std::string> paths;
  LockedBlock<TreeEntry> records = tree.Records();
  if (!records) return paths;
  std::vector<std::string> byLevel;  // the path of the latest record of each level
  for (int i = 0; i < tree.Count() && records[i].Level != kEndLevel; ++i) {
    const size_t level = records[i].Level;
    const std::string name(records[i].Name, strnlen(records[i].Name, sizeof records[i].Name));
    std::string path = PathBelow(byLevel, level, name);
    byLevel.resize(level + 1);
    byLevel[level] = path;
    paths.push_back(std::move(path));
  }
  return paths;
}

void TreeWatch::Follow(HWND hwnd, DriveTree& tree) {
  std::vector<Key> keys;
  if (LockedBlock<TreeEntry> records = tree.Records()) {
    keys.reserve(tree.Count());
    for (int i = 0; i < tree.Count() && records[i].Level != kEndLevel; ++i) {
      Key& key = keys.emplace_back();
      key.level = records[i].Level;
      std::memcpy(key.name, records[i].Name, sizeof key.name);
    }
  }
  if (hwnd == m_hwnd && tree.Drive() == m_drive && tree.SearchLevel() == m_searchLevel) {
    if (keys == m_keys) return;
    if (!m_capped && FollowBranch(keys)) {
      m_keys = std::move(keys);
      return;
    }
  }
  Rebuild(hwnd, tree, std::move(keys));
}

void TreeWatch::Rebuild(HWND hwnd, DriveTree& tree, std::vector<Key> keys) {
  m_hwnd = hwnd;
  m_drive = tree.Drive();
  m_searchLevel = tree.SearchLevel();
  m_keys = std::move(keys);
  m_paths = FullPathsOf(tree);
  // 1. The directories whose new subdirectories the tree would show, nearest the root first.
  std::vector<std::pair<int, std::string>> wanted;
  for (size_t i = 0; i < m_paths.size() && i < m_keys.size(); ++i) {
    if (m_keys[i].level < m_searchLevel && !m_paths[i].empty())
      wanted.emplace_back(m_keys[i].level, m_paths[i]);
  }
  std::stable_sort(wanted.begin(), wanted.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  m_capped = wanted.size() > kMaxDirectories;
  if (m_capped) {
    if (!m_told)
      std::fprintf(stderr,
                   "nuvw: the tree shows %zu directories; the %zu nearest the root follow "
                   "changes by other programs, the others show them after a rescan\n",
                   wanted.size(), kMaxDirectories);
    m_told = true;
    wanted.resize(kMaxDirectories);
  }
  // 2. Watches kept where they are, made where they are missing; the rest end.
  std::unordered_map<std::string, Watched> next;
  next.reserve(wanted.size());
  for (auto& [level, path] : wanted) {
    if (auto kept = m_watches.extract(path)) {
      kept.mapped().uses = 1;
      next.insert(std::move(kept));
    } else if (auto it = next.find(path); it != next.end()) {
      ++it->second.uses;
    } else {
      Watched& made = next[path];
      made.uses = 1;
      made.watch = std::make_unique<DirectoryWatch>();
      made.watch->Follow(hwnd, path, true);
    }
  }
  m_wanted = wanted.size();
  m_watches = std::move(next);
}

bool TreeWatch::FollowBranch(const std::vector<Key>& keys) {
  // 1. What stayed before and after the change; the records between are the branch.
  const size_t oldCount = m_keys.size(), newCount = keys.size();
  size_t head = 0;
  while (head < oldCount && head < newCount && m_keys[head] == keys[head]) ++head;
  size_t tail = 0;
  while (tail < oldCount - head && tail < newCount - head &&
         m_keys[oldCount - 1 - tail] == keys[newCount - 1 - tail])
    ++tail;
  // 2. Records after it below its top level may hang under a record that changed.
  uint16_t top = kEndLevel;
  for (size_t i = head; i < oldCount - tail; ++i) top = std::min(top, m_keys[i].level);
  for (size_t i = head; i < newCount - tail; ++i) top = std::min(top, keys[i].level);
  while (tail > 0 && keys[newCount - tail].level > top) --tail;
  const size_t oldEnd = oldCount - tail, newEnd = newCount - tail;
  // A level skipped (a damaged cache) leaves paths the records after it share: read it all.
  auto skips = [](const std::vector<Key>& k, size_t from, size_t to) {
    for (size_t i = std::max<size_t>(from, 1); i <= to && i < k.size(); ++i)
      if (k[i].level > k[i - 1].level + 1) return true;
    return false;
  };
  if (skips(m_keys, head, oldEnd) || skips(keys, head, newEnd)) return false;
  // 3. The new branch's paths, from the records above it.
  std::vector<std::string> byLevel;
  if (head > 0) {
    byLevel.resize(keys[head - 1].level + 1);
    size_t at = head;  // the nearest record at or above each level, as FullPathsOf resizes
    for (size_t level = byLevel.size(); level-- > 0;) {
      while (at > 0 && keys[at - 1].level > level) --at;
      if (at > 0 && keys[at - 1].level == level) byLevel[level] = m_paths[at - 1];
    }
  }
  std::vector<std::string> branch;
  branch.reserve(newEnd - head);
  for (size_t i = head; i < newEnd; ++i) {
    const size_t level = keys[i].level;
    std::string path = PathBelow(
        byLevel, level, std::string(keys[i].name, strnlen(keys[i].name, sizeof keys[i].name)));
    byLevel.resize(level + 1);
    byLevel[level] = path;
    branch.push_back(std::move(path));
  }
  // 4. Past the bound the nearest the root are chosen again from the whole tree.
  auto watched = [this](uint16_t level, const std::string& path) {
    return level < m_searchLevel && !path.empty();
  };
  size_t wanted = m_wanted;
  for (size_t i = head; i < oldEnd; ++i) wanted -= watched(m_keys[i].level, m_paths[i]);
  for (size_t i = head; i < newEnd; ++i) wanted += watched(keys[i].level, branch[i - head]);
  if (wanted > kMaxDirectories) return false;
  // 5. The new branch's watches first, so a directory in both keeps its watch.
  for (size_t i = head; i < newEnd; ++i)
    if (watched(keys[i].level, branch[i - head])) Want(branch[i - head]);
  for (size_t i = head; i < oldEnd; ++i)
    if (watched(m_keys[i].level, m_paths[i])) Unwant(m_paths[i]);
  m_wanted = wanted;
  m_paths.erase(m_paths.begin() + head, m_paths.begin() + oldEnd);
  m_paths.insert(m_paths.begin() + head, std::make_move_iterator(branch.begin()),
                 std::make_move_iterator(branch.end()));
  return true;
}

void TreeWatch::Want(const std::string& path) {
  Watched& watched = m_watches[path];
  if (watched.uses++ > 0) return;
  watched.watch = std::make_unique<DirectoryWatch>();
  watched.watch->Follow(m_hwnd, path, true);
}

void TreeWatch::Unwant(const std::string& path) {
  auto it = m_watches.find(path);
  if (it != m_watches.end() && --it->second.uses <= 0) m_watches.erase(it);
}

void TreeWatch::Stop() {
  m_watches.clear();
  m_hwnd = nullptr;
  m_drive = m_searchLevel = -1;
  m_keys.clear();
  m_paths.clear();
  m_wanted = 0;
  m_capped = false;
}

const DirectoryWatch* TreeWatch::WatchOf(WPARAM wParam) const {
  for (const auto& [path, watched] : m_watches)
    if (watched.watch->Owns(wParam)) return watched.watch.get();
  return nullptr;
}

std::optional<std::string> TreeWatch::DirectoryOf(WPARAM wParam) const {
  const DirectoryWatch* watch = WatchOf(wParam);
  if (!watch) return std::nullopt;
  return watch->Directory();
}

void TreeWatch::AgainLater(WPARAM wParam) const {
  if (const DirectoryWatch* watch = WatchOf(wParam)) watch->AgainLater();
}
