#include "platform/dos/DirTable.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <unordered_set>

#include "platform/dos/AliasBook.h"
#include "platform/dos/ResolveCache.h"
#include "platform/dos/ShortName.h"

namespace dos {
namespace {

// Enough for a drive of tens of thousands of directories to stay read between two scans,
// within a bound of memory that keeps a whole large drive from holding them all.
constexpr size_t kCachedTables = 32768;
constexpr size_t kCachedBytes = 16u << 20;
// What a cached directory costs besides its table: its path twice, the list and index nodes.
constexpr size_t kCachedOverhead = 160;
// A directory changed within this long of our read may change again unseen (time stamps
// are coarse): its table is trusted only once.
constexpr int64_t kRacyNs = 50'000'000;

using MovedNames = std::unordered_map<std::string, std::string>;

struct Cached {
  std::string dir;
  std::shared_ptr<const DirTable> table;
  dev_t dev = 0;
  ino_t ino = 0;
  int64_t mtimeNs = 0;
  bool racy = true;
  // Patched after changes of ours: read once more from this time on (0: no need).
  int64_t recheckAtNs = 0;
  size_t bytes = 0;  // counted in g_cachedBytes
  // DOS name -> the host name it stood for when the system could last have seen or made
  // it, kept while that differs from what the name stands for now; made when first needed.
  std::unique_ptr<MovedNames> moved;
  // For names of ours patched in: the aliases the book holds, and where each first candidate
  // goes on counting; made at the first such name, dropped when the table is read again.
  std::unique_ptr<std::unordered_set<uint32_t>> heldAliases;
  std::unordered_map<std::string, unsigned> nextAlias;

  MovedNames& Moved() {
    if (!moved) moved = std::make_unique<MovedNames>();
    return *moved;
  }
  bool HasMoved() const { return moved && !moved->empty(); }
};

// Names that vanished are kept to this many, so a directory that churns stays small.
constexpr size_t kMovedNames = 4096;
constexpr size_t kGoneNamesKept = 4096;

// Most recently used first; the index (keyed by the node's own path) finds a directory's
// place in it.
std::list<Cached> g_lru;
std::unordered_map<std::string_view, std::list<Cached>::iterator> g_index;
size_t g_cachedBytes = 0;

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

EntryKind KindOf(int dirFd, const char* name, unsigned char type) {
  switch (type) {
    case DT_DIR:
      return EntryKind::Directory;
    case DT_REG:
      return EntryKind::File;
    case DT_LNK: {
      // Known to be a link: only its target tells.
      struct stat target {};
      bool toDirectory = fstatat(dirFd, name, &target, 0) == 0 && S_ISDIR(target.st_mode);
      return toDirectory ? EntryKind::LinkToDirectory : EntryKind::File;
    }
    case DT_UNKNOWN:
      break;
    default:
      return EntryKind::Special;
  }
  struct stat st {};
  if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::File;
  if (S_ISLNK(st.st_mode)) {
    struct stat target {};
    if (fstatat(dirFd, name, &target, 0) == 0 && S_ISDIR(target.st_mode))
      return EntryKind::LinkToDirectory;
    return EntryKind::File;  // a link to a file, or a dangling or looping link
  }
  if (S_ISDIR(st.st_mode)) return EntryKind::Directory;
  if (S_ISREG(st.st_mode)) return EntryKind::File;
  return EntryKind::Special;
}

// The directory's entries in one pass of getdents: its status was taken by the caller, so
// the directory stream's own check of it is not needed.
std::optional<std::vector<HostEntry>> ReadHostEntries(const std::string& hostDir, size_t expected) {
  int fd = open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<HostEntry> entries;
  entries.reserve(expected);
  alignas(dirent64) static char buffer[32768];
  while (true) {
    ssize_t n = getdents64(fd, buffer, sizeof buffer);
    if (n < 0) {
      close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
      at += e->d_reclen;
      const char* name = e->d_name;
      if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && !name[2]))) continue;
      entries.push_back({name, KindOf(fd, name, e->d_type)});
    }
  }
  close(fd);
  return entries;
}

// Names and aliases depend only on the host names, so the same entries of the same kinds
// give the same table.
bool SameEntries(const DirTable& old, const std::vector<HostEntry>& entries) {
  if (old.entries.size() != entries.size()) return false;
  for (const auto& e : entries) {
    const DirEntry* was = old.FindHost(e.host);
    if (!was || was->kind != e.kind) return false;
  }
  return true;
}

}  // namespace

const DirEntry* DirTable::FindDos(std::string_view dosName) const {
  auto it = std::lower_bound(entries.begin(), entries.end(), dosName,
                             [](const DirEntry& e, std::string_view n) { return e.dos() < n; });
  return it != entries.end() && it->dos() == dosName ? &*it : nullptr;
}

const DirEntry* DirTable::FindHost(std::string_view hostName) const {
  auto it =
      std::lower_bound(byHost.begin(), byHost.end(), hostName,
                       [this](uint32_t i, std::string_view n) { return entries[i].host() < n; });
  return it != byHost.end() && entries[*it].host() == hostName ? &entries[*it] : nullptr;
}

namespace {

uint64_t FoldedHash(std::string_view name) {
  uint64_t h = 1469598103934665603ull;
  for (char c : name) h = (h ^ static_cast<unsigned char>(FoldAsciiCase(c))) * 1099511628211ull;
  return h;
}

}  // namespace

const DirEntry* DirTable::FindHostIgnoringCase(std::string_view hostName,
                                               std::string_view except) const {
  if (!foldedHosts) {
    foldedHosts = std::make_unique<std::unordered_multimap<uint64_t, std::string_view>>();
    foldedHosts->reserve(entries.size());
    for (const DirEntry& e : entries) foldedHosts->emplace(FoldedHash(e.host()), e.host());
  }
  const DirEntry* first = nullptr;
  auto [from, to] = foldedHosts->equal_range(FoldedHash(hostName));
  for (auto it = from; it != to; ++it) {
    if (!SameIgnoringAsciiCase(it->second, hostName) || (!except.empty() && it->second == except))
      continue;
    const DirEntry* e = FindHost(it->second);
    if (e && (!first || e < first)) first = e;
  }
  return first;
}

AttrSlot& DirTable::AttrSlotOf(const DirEntry& entry) const {
  if (attrs.empty()) attrs.resize(entries.size());
  return attrs[static_cast<size_t>(&entry - entries.data())];
}

const AttrSlot* DirTable::KnownAttrSlotOf(const DirEntry& entry) const {
  return attrs.empty() ? nullptr : &attrs[static_cast<size_t>(&entry - entries.data())];
}

DirTable::DirTable(const DirTable& other)
    : hostDir(other.hostDir),
      entries(other.entries),
      byHost(other.byHost),
      aliasCount(other.aliasCount),
      hasMovedNames(other.hasMovedNames),
      xattrsUnsupported(other.xattrsUnsupported),
      xattrsUnsupportedDev(other.xattrsUnsupportedDev),
      attrs(other.attrs) {
  for (const DirEntry& e : entries) namesSize += e.hostLength + e.dosLength + 2u;
  names = std::make_unique<char[]>(namesSize);
  char* at = names.get();
  for (DirEntry& e : entries) {
    size_t n = e.hostLength + e.dosLength + 2u;
    std::memcpy(at, e.names, n);
    e.names = at;
    at += n;
  }
}

size_t DirTable::Bytes() const {
  size_t bytes = sizeof(DirTable) + hostDir.capacity() + entries.capacity() * sizeof(DirEntry) +
                 namesSize + byHost.capacity() * sizeof(uint32_t);
  bytes += attrs.capacity() * sizeof(AttrSlot);
  for (const auto& e : addedNames) bytes += 32 + sizeof e;
  if (foldedHosts) bytes += foldedHosts->size() * 40;
  return bytes;
}

std::shared_ptr<DirTable> BuildDirTable(std::string hostDir, std::vector<HostEntry> entries) {
  return BuildDirTable(std::move(hostDir), std::move(entries), nullptr, nullptr);
}

std::shared_ptr<DirTable> BuildDirTable(std::string hostDir, std::vector<HostEntry> entries,
                                        AliasBook* book, const DirTable* previous) {
  // The host names' byte order serves the aliases and the table's host index alike.
  std::vector<uint32_t> byHostName(entries.size());
  for (uint32_t i = 0; i < byHostName.size(); ++i) byHostName[i] = i;
  std::sort(byHostName.begin(), byHostName.end(),
            [&](uint32_t a, uint32_t b) { return entries[a].host < entries[b].host; });
  // 1. What the book says was handed out: a name that had an alias keeps it, even where
  //    the name could show as itself now (its case twin went).
  std::vector<uint64_t> hostHash;
  std::vector<const AliasSlot*> booked(entries.size(), nullptr);
  if (book && !book->slots.empty()) {
    hostHash.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      hostHash[i] = HostNameHash(entries[i].host);
      booked[i] = book->Find(hostHash[i]);
    }
  }
  std::vector<std::string> dos(entries.size());
  std::unordered_set<std::string> held;  // the aliases kept that way
  for (uint32_t i : byHostName) {
    if (!booked[i] || booked[i]->number == 0) continue;
    std::string name = AliasCandidate(MakeAliasParts(entries[i].host), booked[i]->number);
    if (held.insert(name).second) dos[i] = std::move(name);
  }
  // 2. Names that are valid DOS names show as themselves, unless a case twin shares the
  //    name or another entry keeps it as its alias. Of twins, the one that showed it
  //    before keeps it, else only one already written in upper case.
  std::vector<std::optional<std::string>> shown(entries.size());
  std::vector<uint32_t> byShown;  // the entries that show as themselves, twins side by side
  byShown.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    if (booked[i] && booked[i]->number != 0) continue;
    shown[i] = ShownAsItself(entries[i].host);
    if (shown[i] && held.count(*shown[i])) shown[i].reset();
    if (shown[i]) byShown.push_back(static_cast<uint32_t>(i));
  }
  std::sort(byShown.begin(), byShown.end(),
            [&](uint32_t a, uint32_t b) { return *shown[a] < *shown[b]; });
  std::vector<std::string_view> kept;  // sorted, as byShown is
  kept.reserve(byShown.size());
  std::vector<bool> alias(entries.size(), true);
  std::vector<AliasSlot> given;  // for the book
  auto showedBefore = [&](uint32_t i) {
    if (booked[i] && booked[i]->number == 0) return true;
    const DirEntry* was = previous ? previous->FindHost(entries[i].host) : nullptr;
    return was && was->dos() == *shown[i];
  };
  for (size_t k = 0; k < byShown.size();) {
    size_t end = k + 1;
    while (end < byShown.size() && *shown[byShown[end]] == *shown[byShown[k]]) ++end;
    size_t winner = end;
    for (size_t j = k; j < end && end - k > 1; ++j)
      if (showedBefore(byShown[j])) winner = j;
    for (size_t j = k; j < end; ++j) {
      uint32_t i = byShown[j];
      bool keeps = winner != end ? j == winner : end - k == 1 || !HasLowerAscii(entries[i].host);
      if (!keeps) continue;
      dos[i] = std::move(*shown[i]);
      kept.push_back(dos[i]);
      alias[i] = false;
      if (book && end - k > 1)
        given.push_back({HostNameHash(entries[i].host), AliasHash(dos[i]), 0});
    }
    k = end;
  }
  // Names taken: the kept ones, and the aliases given so far.
  std::unordered_set<std::string> taken;
  auto take = [&](const std::string& name) {
    if (std::binary_search(kept.begin(), kept.end(), std::string_view(name))) return false;
    return taken.insert(name).second;
  };
  size_t aliasCount = 0;
  std::vector<uint32_t> needAlias;
  for (uint32_t i : byHostName) {
    if (!alias[i]) continue;
    ++aliasCount;
    if (!dos[i].empty() && take(dos[i])) continue;  // kept from the book
    dos[i].clear();
    needAlias.push_back(i);
  }
  // Aliases of names that went are not handed to newcomers while the book remembers them.
  std::unordered_set<uint64_t> present;
  std::unordered_set<uint32_t> retired;
  if (!hostHash.empty()) {
    present.insert(hostHash.begin(), hostHash.end());
    for (const AliasSlot& slot : book->slots)
      if (slot.number != 0 && !present.count(slot.host)) retired.insert(slot.alias);
  }
  // 3. New aliases in the order of the long names, so that they do not depend on readdir.
  // Long names sharing their first candidate go on counting where the last one stopped
  // (the taken set still decides; this only saves trying every number again).
  taken.reserve(aliasCount);
  std::unordered_map<std::string, unsigned> nextNumber;
  for (uint32_t i : needAlias) {
    AliasParts parts = MakeAliasParts(entries[i].host);
    unsigned& n = nextNumber[AliasCandidate(parts, 1)];
    for (++n;; ++n) {
      std::string candidate = AliasCandidate(parts, n);
      if ((retired.empty() || !retired.count(AliasHash(candidate))) && take(candidate)) {
        if (book) given.push_back({HostNameHash(entries[i].host), AliasHash(candidate), n});
        dos[i] = std::move(candidate);
        break;
      }
    }
  }
  if (book) {
    book->Merge(std::move(given));
    if (!present.empty()) book->TrimGone(present, kGoneNamesKept);
  }
  // 4. Sorted by DOS name, as the listing shows them, the names in one store.
  std::vector<size_t> order(entries.size());
  size_t namesSize = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
    namesSize += entries[i].host.size() + dos[i].size() + 2;
  }
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return dos[a] < dos[b]; });
  auto table = std::make_shared<DirTable>();
  table->hostDir = std::move(hostDir);
  table->aliasCount = aliasCount;
  table->names = std::make_unique<char[]>(namesSize);
  table->namesSize = namesSize;
  table->entries.resize(entries.size());
  char* at = table->names.get();
  std::vector<uint32_t> place(entries.size());  // entry -> its index in the table
  for (size_t k = 0; k < order.size(); ++k) {
    place[order[k]] = static_cast<uint32_t>(k);
    const HostEntry& h = entries[order[k]];
    const std::string& d = dos[order[k]];
    DirEntry& e = table->entries[k];
    e.names = at;
    e.hostLength = static_cast<uint16_t>(h.host.size());
    e.dosLength = static_cast<uint8_t>(d.size());
    e.kind = h.kind;
    std::memcpy(at, h.host.c_str(), h.host.size() + 1);
    at += h.host.size() + 1;
    std::memcpy(at, d.c_str(), d.size() + 1);
    at += d.size() + 1;
    e.block = ToBlockForm(d);
    auto again = DefaultHostName(d);
    e.aliased = !again || *again != h.host;
  }
  table->byHost.resize(entries.size());
  for (size_t k = 0; k < byHostName.size(); ++k) table->byHost[k] = place[byHostName[k]];
  return table;
}

namespace {

// Every name of `old` that is not the host name itself may be held by the system for its
// entry; those that stand for another entry (or none) in `fresh` have moved.
void CarryMovedNames(Cached& c, const DirTable* old, const DirTable& fresh) {
  if (old && old != &fresh) {
    for (const auto& e : old->entries) {
      if (e.host() == e.dos()) continue;
      const DirEntry* now = fresh.FindDos(e.dos());
      if (!now || now->host() != e.host()) c.Moved().emplace(e.dos(), e.host());
    }
  }
  if (c.moved) {
    MovedNames& moved = *c.moved;
    for (auto it = moved.begin(); it != moved.end();) {
      const DirEntry* now = fresh.FindDos(it->first);
      if (now && now->host() == it->second)
        it = moved.erase(it);
      else
        ++it;
    }
    if (moved.size() > kMovedNames) {
      for (auto it = moved.begin(); it != moved.end();)
        it = fresh.FindHost(it->second) ? std::next(it) : moved.erase(it);
    }
    if (moved.empty()) c.moved.reset();
  }
  fresh.hasMovedNames = c.HasMoved();
}

Cached* CachedOf(const std::string& hostDir) {
  auto it = g_index.find(hostDir);
  return it == g_index.end() ? nullptr : &*it->second;
}

size_t EntriesOf(const Cached& c) {
  return c.table ? c.table->entries.size() : 0;
}

size_t BytesOf(const Cached& c) {
  return kCachedOverhead + 2 * c.dir.capacity() + (c.table ? c.table->Bytes() : 0);
}

// A table's attribute slots are made after it was counted: counted again when used.
void RecountBytes(Cached& c) {
  g_cachedBytes -= c.bytes;
  c.bytes = BytesOf(c);
  g_cachedBytes += c.bytes;
}

void MarkUsed(std::list<Cached>::iterator it) {
  if (it != g_lru.begin()) g_lru.splice(g_lru.begin(), g_lru, it);
}

// Drops the least recently used tables beyond the bounds, never the one in use.
void EvictBeyondBounds() {
  while (g_lru.size() > 1 && (g_lru.size() > kCachedTables || g_cachedBytes > kCachedBytes)) {
    g_cachedBytes -= g_lru.back().bytes;
    g_index.erase(g_lru.back().dir);
    g_lru.pop_back();
  }
}

// The attribute bits read for entries of the old table stay good for the same host entries
// (Attributes.cpp checks inode and change time before trusting them).
void CarryAttributes(const DirTable* old, const DirTable& fresh) {
  if (!old) return;
  if (old->attrs.empty()) return;
  for (const auto& e : fresh.entries) {
    const DirEntry* was = old->FindHost(e.host());
    if (!was || old->attrs[static_cast<size_t>(was - old->entries.data())].ctime < 0) continue;
    fresh.AttrSlotOf(e) = old->attrs[static_cast<size_t>(was - old->entries.data())];
  }
}

}  // namespace

const DirEntry* EntryMeant(const DirTable& table, std::string_view dosName) {
  const DirEntry* now = table.FindDos(dosName);
  if (!table.hasMovedNames) return now;
  Cached* c = CachedOf(table.hostDir);
  if (!c || !c->moved) return now;
  auto it = c->moved->find(std::string(dosName));
  if (it == c->moved->end()) return now;
  return table.FindHost(it->second);
}

void NoteShown(const DirTable& table, std::string_view dosName) {
  if (!table.hasMovedNames) return;
  Cached* c = CachedOf(table.hostDir);
  if (!c) return;
  if (c->moved) c->moved->erase(std::string(dosName));
  if (!c->HasMoved()) {
    c->moved.reset();
    table.hasMovedNames = false;
    if (c->table) c->table->hasMovedNames = false;
  }
}

void NoteMade(const std::string& hostDir, std::string_view dosName, std::string_view hostName) {
  Cached* c = CachedOf(hostDir);
  // A long name given whole means its entry by that name.
  if (!c || dosName == hostName || !IsDosShortName(dosName)) return;
  // A patched table that shows the name for that entry already knows it.
  const DirEntry* holder = c->table ? c->table->FindDos(dosName) : nullptr;
  if (!c->racy && holder && holder->host() == hostName) return;
  // The alias the system made the entry under becomes its own, unless another entry holds it.
  if (unsigned n = AliasNumberOf(hostName, dosName); n && (!holder || holder->host() == hostName))
    BookOf(hostDir, true)->Set({HostNameHash(hostName), AliasHash(dosName), n});
  c->heldAliases.reset();
  c->Moved()[std::string(dosName)] = std::string(hostName);
  ForgetResolutionsAt(hostDir);
  c->racy = true;  // read again, and keep the name only if it moved
  if (c->table) c->table->hasMovedNames = true;
}

std::shared_ptr<const DirTable> GetDirTable(const std::string& hostDir, struct stat* status) {
  struct stat st {};
  // A vanished directory keeps its cached names: they must not reach what comes back.
  if (stat(hostDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  if (status) *status = st;
  return GetCheckedDirTable(hostDir, st);
}

std::shared_ptr<const DirTable> GetCheckedDirTable(const std::string& hostDir,
                                                   const struct stat& st) {
  int64_t mtime = Ns(st.st_mtim);
  auto found = g_index.find(hostDir);
  if (found != g_index.end()) {
    Cached& c = *found->second;
    MarkUsed(found->second);
    if (!c.racy && c.dev == st.st_dev && c.ino == st.st_ino && c.mtimeNs == mtime &&
        (c.recheckAtNs == 0 || NowNs() < c.recheckAtNs)) {
      if (!c.table->attrs.empty() && c.bytes < BytesOf(c)) {
        RecountBytes(c);
        EvictBeyondBounds();
      }
      return c.table;
    }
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
    const DirTable* previous = found != g_index.end() ? found->second->table.get() : nullptr;
    // Names came or went: a path through here is walked again.
    if (previous) ForgetResolutionsAt(hostDir);
    AliasBook* book = BookOf(hostDir, false);
    AliasBook first;
    table = BuildDirTable(hostDir, std::move(*entries), book ? book : &first, previous);
    if (!book && !first.slots.empty()) *BookOf(hostDir, true) = std::move(first);
  }
  if (found == g_index.end()) {
    g_lru.emplace_front();
    g_lru.front().dir = hostDir;
    found = g_index.emplace(g_lru.front().dir, g_lru.begin()).first;
  }
  Cached& c = *found->second;
  if (c.table != table) {
    c.heldAliases.reset();
    c.nextAlias.clear();
  }
  CarryMovedNames(c, c.table.get(), *table);
  if (c.table != table) CarryAttributes(c.table.get(), *table);
  c.table = table;
  RecountBytes(c);
  c.dev = st.st_dev;
  c.ino = st.st_ino;
  c.mtimeNs = mtime;
  c.racy = readStart - mtime < kRacyNs;
  c.recheckAtNs = 0;
  EvictBeyondBounds();
  return table;
}

void InvalidateDirTable(const std::string& hostDir) {
  ForgetResolutionsAt(hostDir);
  if (Cached* c = CachedOf(hostDir)) c->racy = true;
}

namespace {

// The table of `hostDir` to patch in place, with the directory's status after our change,
// or null when it must be read again instead.
DirTable* PatchableTable(Cached* c, const std::string& hostDir, const struct stat* known,
                         struct stat* st) {
  if (!c || !c->table || c->table->hasMovedNames) return nullptr;
  if (known)
    *st = *known;
  else if (stat(hostDir.c_str(), st) != 0)
    return nullptr;
  if (st->st_dev != c->dev || st->st_ino != c->ino) return nullptr;
  if (c->table.use_count() > 1) c->table = std::make_shared<DirTable>(*c->table);
  // Every table is made non-const (BuildDirTable); the cache hands it out as const.
  return const_cast<DirTable*>(c->table.get());
}

void Patched(Cached* c, const struct stat& st) {
  c->mtimeNs = Ns(st.st_mtim);
  c->racy = false;
  c->recheckAtNs = c->mtimeNs + kRacyNs;
  RecountBytes(*c);
}

// The place of entry `index` in the host index.
std::vector<uint32_t>::iterator HostIndexPlace(DirTable& t, std::string_view hostName) {
  return std::lower_bound(t.byHost.begin(), t.byHost.end(), hostName,
                          [&t](uint32_t i, std::string_view n) { return t.entries[i].host() < n; });
}

// The alias a newcomer gets, as a read of the directory would give it: the first number no
// name of the table shows and none the book remembers (of names here or gone) holds. Written
// to the book, so that the next read keeps it. Nothing for a name that was here before: its
// old alias is the book's to give back.
std::optional<std::string> NewcomerAlias(Cached& c, DirTable& t, const std::string& hostName) {
  AliasBook* book = BookOf(c.dir, true);
  const uint64_t hash = HostNameHash(hostName);
  if (book->Find(hash)) return std::nullopt;
  // Names of ours that went (temporary files) stay in the book: it keeps as many as a read
  // of the directory would.
  if (book->slots.size() > t.entries.size() + 2 * kGoneNamesKept) {
    std::unordered_set<uint64_t> present;
    for (const DirEntry& e : t.entries) present.insert(HostNameHash(e.host()));
    book->TrimGone(present, kGoneNamesKept);
    c.heldAliases.reset();
  }
  if (!c.heldAliases) {
    c.heldAliases = std::make_unique<std::unordered_set<uint32_t>>();
    for (const AliasSlot& slot : book->slots) c.heldAliases->insert(slot.alias);
  }
  AliasParts parts = MakeAliasParts(hostName);
  unsigned& next = c.nextAlias[AliasCandidate(parts, 1)];
  for (++next;; ++next) {
    std::string candidate = AliasCandidate(parts, next);
    const uint32_t aliasHash = AliasHash(candidate);
    if (t.FindDos(candidate) || c.heldAliases->count(aliasHash)) continue;
    book->Set({hash, aliasHash, next});
    c.heldAliases->insert(aliasHash);
    return candidate;
  }
}

}  // namespace

void NoteEntryAdded(const std::string& hostDir, const std::string& hostName, EntryKind kind,
                    const struct stat* dirStatus) {
  Cached* c = CachedOf(hostDir);
  if (!c) return;
  std::optional<std::string> shown = ShownAsItself(hostName);
  struct stat st {};
  DirTable* t = PatchableTable(c, hostDir, dirStatus, &st);
  if (!t || (shown && t->FindDos(*shown)) || t->FindHost(hostName) || hostName.size() > 0xFFFF) {
    c->racy = true;
    return;
  }
  if (!shown) {
    shown = NewcomerAlias(*c, *t, hostName);
    if (!shown) {
      c->racy = true;
      return;
    }
    ++t->aliasCount;
  }
  const std::string& dosName = *shown;
  auto store = std::make_unique<char[]>(hostName.size() + dosName.size() + 2);
  std::memcpy(store.get(), hostName.c_str(), hostName.size() + 1);
  std::memcpy(store.get() + hostName.size() + 1, dosName.c_str(), dosName.size() + 1);
  DirEntry e;
  e.names = store.get();
  e.hostLength = static_cast<uint16_t>(hostName.size());
  e.dosLength = static_cast<uint8_t>(dosName.size());
  e.kind = kind;
  e.block = ToBlockForm(dosName);
  auto again = DefaultHostName(dosName);
  e.aliased = !again || *again != hostName;
  if (t->foldedHosts) t->foldedHosts->emplace(FoldedHash(e.host()), e.host());
  t->addedNames.push_back(std::move(store));
  auto at = std::lower_bound(t->entries.begin(), t->entries.end(), std::string_view(dosName),
                             [](const DirEntry& x, std::string_view d) { return x.dos() < d; });
  const auto index = static_cast<uint32_t>(at - t->entries.begin());
  // Names made in order (a copy run's files, its temporary file) go at the end: nothing moves.
  if (index < t->entries.size())
    for (uint32_t& i : t->byHost)
      if (i >= index) ++i;
  t->entries.insert(at, e);
  t->byHost.insert(HostIndexPlace(*t, hostName), index);
  if (!t->attrs.empty()) t->attrs.insert(t->attrs.begin() + index, AttrSlot{});
  Patched(c, st);
}

void NoteEntryRemoved(const std::string& hostDir, const std::string& hostName,
                      const struct stat* dirStatus) {
  Cached* c = CachedOf(hostDir);
  if (!c) return;
  struct stat st {};
  DirTable* t = PatchableTable(c, hostDir, dirStatus, &st);
  const DirEntry* e = t ? t->FindHost(hostName) : nullptr;
  if (!e) {
    c->racy = true;
    return;
  }
  const auto index = static_cast<uint32_t>(e - t->entries.data());
  if (t->foldedHosts) {
    auto [from, to] = t->foldedHosts->equal_range(FoldedHash(e->host()));
    for (auto it = from; it != to; ++it)
      if (it->second.data() == e->names) {
        t->foldedHosts->erase(it);
        break;
      }
  }
  if (std::optional<std::string> shown = ShownAsItself(e->host()); !shown || *shown != e->dos())
    --t->aliasCount;
  t->byHost.erase(HostIndexPlace(*t, hostName));
  for (uint32_t& i : t->byHost)
    if (i > index) --i;
  t->entries.erase(t->entries.begin() + index);
  if (!t->attrs.empty()) t->attrs.erase(t->attrs.begin() + index);
  Patched(c, st);
}

void InvalidateAllDirTables() {
  ForgetResolutions();
  for (auto& c : g_lru) c.racy = true;
}

void ForgetDirTables() {
  ForgetResolutions();
  ForgetAliasBooks();
  g_index.clear();
  g_lru.clear();
  g_cachedBytes = 0;
}

}  // namespace dos
