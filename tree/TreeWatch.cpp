#include "tree/TreeWatch.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "tree/DriveTree.h"

namespace {

// What decides the watches: the drive, the search level and every record's name and level.
uint64_t SignatureOf(DriveTree& tree) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
  };
  mix(static_cast<uint64_t>(tree.Drive()));
  mix(static_cast<uint64_t>(tree.SearchLevel()));
  mix(static_cast<uint64_t>(tree.Count()));
  if (LockedBlock<TreeEntry> records = tree.Records()) {
    for (int i = 0; i < tree.Count(); ++i) {
      mix(records[i].Level);
      for (const char* c = records[i].Name; *c && c < records[i].Name + 13; ++c)
        mix(static_cast<unsigned char>(*c));
    }
  }
  return h;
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
    std::string path;
    if (level == 0) {
      path = name;  // "C:\"
    } else if (level <= byLevel.size()) {
      const std::string& parent = byLevel[level - 1];
      path = level == 1 ? parent + name : parent + "\\" + name;
    }
    byLevel.resize(level + 1);
    byLevel[level] = path;
    paths.push_back(std::move(path));
  }
  return paths;
}

void TreeWatch::Follow(HWND hwnd, DriveTree& tree) {
  const uint64_t signature = SignatureOf(tree);
  if (hwnd == m_hwnd && signature == m_signature) return;
  m_hwnd = hwnd;
  m_signature = signature;
  // 1. The directories whose new subdirectories the tree would show, nearest the root first.
  std::vector<std::pair<int, std::string>> wanted;
  {
    std::vector<std::string> paths = FullPathsOf(tree);
    LockedBlock<TreeEntry> records = tree.Records();
    for (size_t i = 0; records && i < paths.size(); ++i) {
      if (records[i].Level < tree.SearchLevel() && !paths[i].empty())
        wanted.emplace_back(records[i].Level, std::move(paths[i]));
    }
  }
  std::stable_sort(wanted.begin(), wanted.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  if (wanted.size() > kMaxDirectories) {
    if (!m_told)
      std::fprintf(stderr,
                   "nuvw: the tree shows %zu directories; the %zu nearest the root follow "
                   "changes by other programs, the others show them after a rescan\n",
                   wanted.size(), kMaxDirectories);
    m_told = true;
    wanted.resize(kMaxDirectories);
  }
  // 2. Watches kept where they are, made where they are missing; the rest end.
  std::unordered_map<std::string, std::unique_ptr<DirectoryWatch>> next;
  next.reserve(wanted.size());
  for (auto& [level, path] : wanted) {
    if (auto kept = m_watches.extract(path)) {
      next.insert(std::move(kept));
    } else if (!next.count(path)) {
      auto watch = std::make_unique<DirectoryWatch>();
      watch->Follow(hwnd, path, true);
      next.emplace(std::move(path), std::move(watch));
    }
  }
  m_watches = std::move(next);
}

void TreeWatch::Stop() {
  m_watches.clear();
  m_hwnd = nullptr;
  m_signature = 0;
}

const DirectoryWatch* TreeWatch::WatchOf(WPARAM wParam) const {
  for (const auto& [path, watch] : m_watches)
    if (watch->Owns(wParam)) return watch.get();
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
