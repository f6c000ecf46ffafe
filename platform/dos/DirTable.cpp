#include "platform/dos/DirTable.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/dos/ShortName.h"

namespace dos {
namespace {

constexpr size_t kCachedTables = 256;
// A directory changed within this long of our read may change again unseen (time stamps
// are coarse): its table is trusted only once.
constexpr int64_t kRacyNs = 50'000'000;

struct Cached {
  std::shared_ptr<const DirTable> table;
  dev_t dev = 0;
  ino_t ino = 0;
  int64_t mtimeNs = 0;
  bool racy = true;
  uint64_t lastUse = 0;
  // DOS name -> the host name it stood for when the system could last have seen or made
  // it, kept while that differs from what the name stands for now.
  std::unordered_map<std::string, std::string> moved;
};

// Names that vanished are kept to this many, so a directory that churns stays small.
constexpr size_t kMovedNames = 4096;

std::map<std::string, Cached> g_cache;
uint64_t g_useCounter = 0;

int64_t Ns(const timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

int64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return Ns(t);
}

bool HasLowerAscii(std::string_view s) {
  for (char c : s)
    if (c >= 'a' && c <= 'z') return true;
  return false;
}

EntryKind KindOf(const std::string& hostDir, const char* name, unsigned char type) {
  switch (type) {
    case DT_DIR:
      return EntryKind::Directory;
    case DT_REG:
      return EntryKind::File;
    case DT_LNK:
    case DT_UNKNOWN:
      break;
    default:
      return EntryKind::Special;
  }
  std::string path = hostDir + "/" + name;
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return EntryKind::File;
  if (S_ISLNK(st.st_mode)) {
    struct stat target {};
    if (stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode))
      return EntryKind::LinkToDirectory;
    return EntryKind::File;  // a link to a file, or a dangling or looping link
  }
  if (S_ISDIR(st.st_mode)) return EntryKind::Directory;
  if (S_ISREG(st.st_mode)) return EntryKind::File;
  return EntryKind::Special;
}

std::shared_ptr<DirTable> ReadDirTable(const std::string& hostDir) {
  DIR* d = opendir(hostDir.c_str());
  if (!d) return nullptr;
  std::vector<DirEntry> entries;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.' && (e->d_name[1] == '\0' || (e->d_name[1] == '.' && !e->d_name[2])))
      continue;
    DirEntry entry;
    entry.host = e->d_name;
    entry.kind = KindOf(hostDir, e->d_name, e->d_type);
    entries.push_back(std::move(entry));
  }
  closedir(d);
  return BuildDirTable(hostDir, std::move(entries));
}

}  // namespace

const DirEntry* DirTable::FindDos(std::string_view dosName) const {
  auto it = byDos.find(std::string(dosName));
  return it == byDos.end() ? nullptr : &entries[it->second];
}

const DirEntry* DirTable::FindHost(std::string_view hostName) const {
  auto it = byHost.find(std::string(hostName));
  return it == byHost.end() ? nullptr : &entries[it->second];
}

std::shared_ptr<DirTable> BuildDirTable(std::string hostDir, std::vector<DirEntry> entries) {
  // 1. Names that are valid DOS names show as themselves, unless a case twin shares the
  //    name; of twins, only one already written in upper case keeps it.
  std::vector<std::optional<std::string>> shown(entries.size());
  std::map<std::string, std::vector<size_t>> groups;
  for (size_t i = 0; i < entries.size(); ++i) {
    shown[i] = ShownAsItself(entries[i].host);
    if (shown[i]) groups[*shown[i]].push_back(i);
  }
  std::set<std::string> taken;
  std::vector<size_t> needAlias;
  for (size_t i = 0; i < entries.size(); ++i) {
    bool keep = false;
    if (shown[i]) {
      const auto& group = groups[*shown[i]];
      keep = group.size() == 1 || !HasLowerAscii(entries[i].host);
    }
    if (keep) {
      entries[i].dos = *shown[i];
      taken.insert(entries[i].dos);
    } else {
      needAlias.push_back(i);
    }
  }
  // 2. Aliases in the order of the long names, so that they do not depend on readdir.
  std::sort(needAlias.begin(), needAlias.end(),
            [&](size_t a, size_t b) { return entries[a].host < entries[b].host; });
  // Long names sharing their first candidate go on counting where the last one stopped
  // (the taken set still decides; this only saves trying every number again).
  std::map<std::string, unsigned> nextNumber;
  for (size_t i : needAlias) {
    AliasParts parts = MakeAliasParts(entries[i].host);
    unsigned& n = nextNumber[AliasCandidate(parts, 1)];
    for (++n;; ++n) {
      std::string candidate = AliasCandidate(parts, n);
      if (taken.insert(candidate).second) {
        entries[i].dos = std::move(candidate);
        break;
      }
    }
  }
  // 3. Sorted by DOS name, as the listing shows them.
  for (auto& e : entries) {
    e.block = ToBlockForm(e.dos);
    auto again = DefaultHostName(e.dos);
    e.aliased = !again || *again != e.host;
  }
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.dos < b.dos; });
  auto table = std::make_shared<DirTable>();
  table->hostDir = std::move(hostDir);
  table->entries = std::move(entries);
  table->byDos.reserve(table->entries.size());
  table->byHost.reserve(table->entries.size());
  for (size_t i = 0; i < table->entries.size(); ++i) {
    table->byDos.emplace(table->entries[i].dos, i);
    table->byHost.emplace(table->entries[i].host, i);
  }
  return table;
}

namespace {

// Every name of `old` that is not the host name itself may be held by the system for its
// entry; those that stand for another entry (or none) in `fresh` have moved.
void CarryMovedNames(Cached& c, const DirTable* old, const DirTable& fresh) {
  if (old) {
    for (const auto& e : old->entries) {
      if (e.host == e.dos) continue;
      const DirEntry* now = fresh.FindDos(e.dos);
      if (!now || now->host != e.host) c.moved.emplace(e.dos, e.host);
    }
  }
  for (auto it = c.moved.begin(); it != c.moved.end();) {
    const DirEntry* now = fresh.FindDos(it->first);
    if (now && now->host == it->second)
      it = c.moved.erase(it);
    else
      ++it;
  }
  if (c.moved.size() > kMovedNames) {
    for (auto it = c.moved.begin(); it != c.moved.end();)
      it = fresh.FindHost(it->second) ? std::next(it) : c.moved.erase(it);
  }
  fresh.hasMovedNames = !c.moved.empty();
}

Cached* CachedOf(const std::string& hostDir) {
  auto it = g_cache.find(hostDir);
  return it == g_cache.end() ? nullptr : &it->second;
}

}  // namespace

const DirEntry* EntryMeant(const DirTable& table, std::string_view dosName) {
  const DirEntry* now = table.FindDos(dosName);
  if (!table.hasMovedNames) return now;
  Cached* c = CachedOf(table.hostDir);
  if (!c) return now;
  auto it = c->moved.find(std::string(dosName));
  if (it == c->moved.end()) return now;
  return table.FindHost(it->second);
}

void NoteShown(const DirTable& table, std::string_view dosName) {
  if (!table.hasMovedNames) return;
  Cached* c = CachedOf(table.hostDir);
  if (!c) return;
  c->moved.erase(std::string(dosName));
  if (c->moved.empty()) {
    table.hasMovedNames = false;
    if (c->table) c->table->hasMovedNames = false;
  }
}

void NoteMade(const std::string& hostDir, std::string_view dosName, std::string_view hostName) {
  Cached* c = CachedOf(hostDir);
  if (!c || dosName == hostName) return;
  c->moved[std::string(dosName)] = std::string(hostName);
  c->racy = true;  // read again, and keep the name only if it moved
  if (c->table) c->table->hasMovedNames = true;
}

std::shared_ptr<const DirTable> GetDirTable(const std::string& hostDir) {
  struct stat st {};
  // A vanished directory keeps its cached names: they must not reach what comes back.
  if (stat(hostDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  int64_t mtime = Ns(st.st_mtim);
  auto it = g_cache.find(hostDir);
  if (it != g_cache.end() && !it->second.racy && it->second.dev == st.st_dev &&
      it->second.ino == st.st_ino && it->second.mtimeNs == mtime) {
    it->second.lastUse = ++g_useCounter;
    return it->second.table;
  }
  int64_t readStart = NowNs();
  auto table = ReadDirTable(hostDir);
  if (!table) return nullptr;
  if (g_cache.size() >= kCachedTables && it == g_cache.end()) {
    auto oldest = std::min_element(g_cache.begin(), g_cache.end(), [](auto& a, auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    g_cache.erase(oldest);
  }
  Cached& c = g_cache[hostDir];
  CarryMovedNames(c, c.table.get(), *table);
  c.table = table;
  c.dev = st.st_dev;
  c.ino = st.st_ino;
  c.mtimeNs = mtime;
  c.racy = readStart - mtime < kRacyNs;
  c.lastUse = ++g_useCounter;
  return table;
}

void InvalidateDirTable(const std::string& hostDir) {
  if (Cached* c = CachedOf(hostDir)) c->racy = true;
}

void InvalidateAllDirTables() {
  for (auto& [dir, c] : g_cache) c.racy = true;
}

void ForgetDirTables() {
  g_cache.clear();
}

}  // namespace dos
