#include "platform/dos/DirTable.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <list>
#include <unordered_set>

#include "platform/dos/ShortName.h"

namespace dos {
namespace {

// Enough for a whole drive's tree to stay read between two scans; the entry bound keeps a
// drive of huge directories from holding them all.
constexpr size_t kCachedTables = 32768;
constexpr size_t kCachedEntries = 500'000;
// A directory changed within this long of our read may change again unseen (time stamps
// are coarse): its table is trusted only once.
constexpr int64_t kRacyNs = 50'000'000;

struct Cached {
  std::string dir;
  std::shared_ptr<const DirTable> table;
  dev_t dev = 0;
  ino_t ino = 0;
  int64_t mtimeNs = 0;
  bool racy = true;
  // Patched after changes of ours: read once more from this time on (0: no need).
  int64_t recheckAtNs = 0;
  // DOS name -> the host name it stood for when the system could last have seen or made
  // it, kept while that differs from what the name stands for now.
  std::unordered_map<std::string, std::string> moved;
};

// Names that vanished are kept to this many, so a directory that churns stays small.
constexpr size_t kMovedNames = 4096;

// Most recently used first; the index finds a directory's place in it.
std::list<Cached> g_lru;
std::unordered_map<std::string, std::list<Cached>::iterator> g_index;
size_t g_cachedEntries = 0;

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

std::optional<std::vector<DirEntry>> ReadHostEntries(const std::string& hostDir, size_t expected) {
  DIR* d = opendir(hostDir.c_str());
  if (!d) return std::nullopt;
  std::vector<DirEntry> entries;
  entries.reserve(expected);
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.' && (e->d_name[1] == '\0' || (e->d_name[1] == '.' && !e->d_name[2])))
      continue;
    DirEntry entry;
    entry.host = e->d_name;
    entry.kind = KindOf(hostDir, e->d_name, e->d_type);
    entries.push_back(std::move(entry));
  }
  closedir(d);
  return entries;
}

// Names and aliases depend only on the host names, so the same entries of the same kinds
// give the same table.
bool SameEntries(const DirTable& old, const std::vector<DirEntry>& entries) {
  if (old.entries.size() != entries.size()) return false;
  for (const auto& e : entries) {
    const DirEntry* was = old.FindHost(e.host);
    if (!was || was->kind != e.kind) return false;
  }
  return true;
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
  std::unordered_map<std::string, std::vector<size_t>> groups;
  groups.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    shown[i] = ShownAsItself(entries[i].host);
    if (shown[i]) groups[*shown[i]].push_back(i);
  }
  std::unordered_set<std::string> taken;
  taken.reserve(entries.size());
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
  std::unordered_map<std::string, unsigned> nextNumber;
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
  std::vector<size_t> order(entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return entries[a].dos < entries[b].dos; });
  auto table = std::make_shared<DirTable>();
  table->hostDir = std::move(hostDir);
  table->entries.reserve(entries.size());
  for (size_t i : order) table->entries.push_back(std::move(entries[i]));
  table->aliasCount = needAlias.size();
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
  if (old && old != &fresh) {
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
  auto it = g_index.find(hostDir);
  return it == g_index.end() ? nullptr : &*it->second;
}

size_t EntriesOf(const Cached& c) {
  return c.table ? c.table->entries.size() : 0;
}

void MarkUsed(std::list<Cached>::iterator it) {
  if (it != g_lru.begin()) g_lru.splice(g_lru.begin(), g_lru, it);
}

// Drops the least recently used tables beyond the bounds, never the one in use.
void EvictBeyondBounds() {
  while (g_lru.size() > 1 && (g_lru.size() > kCachedTables || g_cachedEntries > kCachedEntries)) {
    g_cachedEntries -= EntriesOf(g_lru.back());
    g_index.erase(g_lru.back().dir);
    g_lru.pop_back();
  }
}

// The attribute bits read for entries of the old table stay good for the same host entries
// (Attributes.cpp checks inode and change time before trusting them).
void CarryAttributes(const DirTable* old, const DirTable& fresh) {
  if (!old) return;
  for (const auto& e : fresh.entries) {
    const DirEntry* was = old->FindHost(e.host);
    if (!was || was->attrCtime < 0) continue;
    e.attrCtime = was->attrCtime;
    e.attrIno = was->attrIno;
    e.attrCached = was->attrCached;
  }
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
  // A patched table that shows the name for that entry already knows it.
  if (!c->racy && c->table) {
    const DirEntry* e = c->table->FindDos(dosName);
    if (e && e->host == hostName) return;
  }
  c->moved[std::string(dosName)] = std::string(hostName);
  c->racy = true;  // read again, and keep the name only if it moved
  if (c->table) c->table->hasMovedNames = true;
}

std::shared_ptr<const DirTable> GetDirTable(const std::string& hostDir, struct stat* status) {
  struct stat st {};
  // A vanished directory keeps its cached names: they must not reach what comes back.
  if (stat(hostDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  if (status) *status = st;
  int64_t mtime = Ns(st.st_mtim);
  auto found = g_index.find(hostDir);
  if (found != g_index.end()) {
    Cached& c = *found->second;
    MarkUsed(found->second);
    if (!c.racy && c.dev == st.st_dev && c.ino == st.st_ino && c.mtimeNs == mtime &&
        (c.recheckAtNs == 0 || NowNs() < c.recheckAtNs))
      return c.table;
  }
  int64_t readStart = NowNs();
  size_t expected = found != g_index.end() ? EntriesOf(*found->second) : 0;
  auto entries = ReadHostEntries(hostDir, expected);
  if (!entries) return nullptr;
  std::shared_ptr<const DirTable> table;
  if (found != g_index.end() && found->second->table &&
      SameEntries(*found->second->table, *entries)) {
    table = found->second->table;      // read again, found unchanged: kept with what it knows
    table->xattrsUnsupported = false;  // but asks its file system again (a new mount)
  } else {
    table = BuildDirTable(hostDir, std::move(*entries));
  }
  if (found == g_index.end()) {
    g_lru.emplace_front();
    g_lru.front().dir = hostDir;
    found = g_index.emplace(hostDir, g_lru.begin()).first;
  }
  Cached& c = *found->second;
  CarryMovedNames(c, c.table.get(), *table);
  if (c.table != table) CarryAttributes(c.table.get(), *table);
  g_cachedEntries += table->entries.size();
  g_cachedEntries -= EntriesOf(c);
  c.table = table;
  c.dev = st.st_dev;
  c.ino = st.st_ino;
  c.mtimeNs = mtime;
  c.racy = readStart - mtime < kRacyNs;
  c.recheckAtNs = 0;
  EvictBeyondBounds();
  return table;
}

void InvalidateDirTable(const std::string& hostDir) {
  if (Cached* c = CachedOf(hostDir)) c->racy = true;
}

namespace {

// The table of `hostDir` to patch in place, with the directory's status after our change,
// or null when it must be read again instead.
DirTable* PatchableTable(Cached* c, const std::string& hostDir, struct stat* st) {
  if (!c || !c->table || c->table->aliasCount != 0 || c->table->hasMovedNames) return nullptr;
  if (stat(hostDir.c_str(), st) != 0 || st->st_dev != c->dev || st->st_ino != c->ino)
    return nullptr;
  if (c->table.use_count() > 1) c->table = std::make_shared<DirTable>(*c->table);
  // Every table is made non-const (BuildDirTable); the cache hands it out as const.
  return const_cast<DirTable*>(c->table.get());
}

void Patched(Cached* c, const struct stat& st) {
  c->mtimeNs = Ns(st.st_mtim);
  c->racy = false;
  c->recheckAtNs = c->mtimeNs + kRacyNs;
}

void ShiftIndexes(DirTable& t, size_t from, int by) {
  // Names made in order (a copy run's files, its temporary file) go at the end: nothing moves.
  if (from >= t.entries.size()) return;
  for (auto& [name, index] : t.byDos)
    if (index >= from) index = static_cast<size_t>(static_cast<ptrdiff_t>(index) + by);
  for (auto& [name, index] : t.byHost)
    if (index >= from) index = static_cast<size_t>(static_cast<ptrdiff_t>(index) + by);
}

}  // namespace

void NoteEntryAdded(const std::string& hostDir, const std::string& hostName, EntryKind kind) {
  Cached* c = CachedOf(hostDir);
  if (!c) return;
  std::optional<std::string> shown = ShownAsItself(hostName);
  struct stat st {};
  DirTable* t = shown ? PatchableTable(c, hostDir, &st) : nullptr;
  if (!t || t->FindDos(*shown) || t->FindHost(hostName)) {
    c->racy = true;
    return;
  }
  DirEntry e;
  e.host = hostName;
  e.dos = *shown;
  e.block = ToBlockForm(e.dos);
  auto again = DefaultHostName(e.dos);
  e.aliased = !again || *again != e.host;
  e.kind = kind;
  auto at = std::lower_bound(t->entries.begin(), t->entries.end(), e.dos,
                             [](const DirEntry& x, const std::string& d) { return x.dos < d; });
  size_t index = static_cast<size_t>(at - t->entries.begin());
  ShiftIndexes(*t, index, 1);
  t->byDos.emplace(e.dos, index);
  t->byHost.emplace(e.host, index);
  t->entries.insert(at, std::move(e));
  ++g_cachedEntries;
  Patched(c, st);
}

void NoteEntryRemoved(const std::string& hostDir, const std::string& hostName) {
  Cached* c = CachedOf(hostDir);
  if (!c) return;
  struct stat st {};
  DirTable* t = PatchableTable(c, hostDir, &st);
  auto found = t ? t->byHost.find(hostName) : decltype(t->byHost.end()){};
  if (!t || found == t->byHost.end()) {
    c->racy = true;
    return;
  }
  size_t index = found->second;
  t->byDos.erase(t->entries[index].dos);
  t->byHost.erase(found);
  ShiftIndexes(*t, index + 1, -1);
  t->entries.erase(t->entries.begin() + static_cast<ptrdiff_t>(index));
  --g_cachedEntries;
  Patched(c, st);
}

void InvalidateAllDirTables() {
  for (auto& c : g_lru) c.racy = true;
}

void ForgetDirTables() {
  g_index.clear();
  g_lru.clear();
  g_cachedEntries = 0;
}

}  // namespace dos
