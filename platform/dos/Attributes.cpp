#include "platform/dos/Attributes.h"

#include <errno.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

#include "platform/dos/DosTypes.h"

namespace dos {
namespace {

constexpr const char kXattr[] = "user.DOSATTRIB";
constexpr unsigned kXattrBits = A_HIDDEN | A_SYSTEM | A_ARCH;

// Change times are coarse: bits read this soon after a change may miss a second change with
// the same time stamp, so they are not kept.
constexpr int64_t kRacyNs = 50'000'000;

int64_t CtimeNs(const struct stat& st) {
  return static_cast<int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
}

int64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The bits kept in the extended attribute, or -1 when the entry has none; `unsupported`
// tells when the file system keeps no user extended attributes at all.
int ReadXattrBits(const std::string& hostPath, bool* unsupported = nullptr) {
  char value[64];
  ssize_t n = getxattr(hostPath.c_str(), kXattr, value, sizeof value - 1);
  if (unsupported) *unsupported = n < 0 && errno == ENOTSUP;
  if (n <= 0) return -1;
  value[n] = '\0';
  if (n > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
    return static_cast<int>(std::strtoul(value + 2, nullptr, 16) & kXattrBits);
  return -1;  // a binary form we do not read: as if there were none
}

bool WriteXattrBits(const std::string& hostPath, unsigned bits) {
  char value[16];
  int n = std::snprintf(value, sizeof value, "0x%x", bits);
  return setxattr(hostPath.c_str(), kXattr, value, static_cast<size_t>(n), 0) == 0;
}

unsigned FallbackBits(std::string_view hostName, EntryKind kind) {
  unsigned bits = 0;
  if (!hostName.empty() && hostName[0] == '.') bits |= A_HIDDEN;
  if (kind != EntryKind::Directory) bits |= A_ARCH;
  return bits;
}

}  // namespace

namespace {

uint16_t PackedDate(const struct tm& tm) {
  int year = tm.tm_year + 1900;
  if (year < 1980) return (0 << 9) | (1 << 5) | 1;
  if (year > 2107) return static_cast<uint16_t>((127 << 9) | (12 << 5) | 31);
  return static_cast<uint16_t>(((year - 1980) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
}

uint16_t PackedTime(const struct tm& tm) {
  int year = tm.tm_year + 1900;
  if (year < 1980) return 0;
  if (year > 2107) return static_cast<uint16_t>((23 << 11) | (59 << 5) | 29);
  return static_cast<uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
}

}  // namespace

uint16_t DosDate(time_t t) {
  struct tm tm {};
  localtime_r(&t, &tm);
  return PackedDate(tm);
}

uint16_t DosTime(time_t t) {
  struct tm tm {};
  localtime_r(&t, &tm);
  return PackedTime(tm);
}

void DosDateTime(time_t t, uint16_t* date, uint16_t* time) {
  struct tm tm {};
  localtime_r(&t, &tm);
  *date = PackedDate(tm);
  *time = PackedTime(tm);
}

namespace {

// The zone's rules as localtime_r keeps them, read again only when TZ changes: mktime would
// read the zone file's status again on every call.
void ZoneRulesCurrent() {
  static std::mutex lock;
  static std::optional<std::string> readFor;
  std::lock_guard<std::mutex> hold(lock);
  const char* tz = getenv("TZ");
  std::optional<std::string> now = tz ? std::optional<std::string>(tz) : std::nullopt;
  if (readFor && *readFor == now) return;
  tzset();
  readFor = now;
}

bool SameClockFields(const struct tm& a, const struct tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday &&
         a.tm_hour == b.tm_hour && a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

}  // namespace

time_t HostTime(uint16_t date, uint16_t time) {
  struct tm tm {};
  tm.tm_year = (date >> 9) + 80;
  tm.tm_mon = ((date >> 5) & 0x0F) - 1;
  tm.tm_mday = date & 0x1F;
  tm.tm_hour = time >> 11;
  tm.tm_min = (time >> 5) & 0x3F;
  tm.tm_sec = (time & 0x1F) * 2;
  tm.tm_isdst = -1;
  ZoneRulesCurrent();
  // The clock reading as if it were UTC, its fields brought into range as mktime does; the
  // zone's offsets a day either side give the candidates.
  struct tm asUtc = tm;
  const time_t wall = timegm(&asUtc);
  std::optional<time_t> found;
  for (time_t probe : {wall - 86400, wall, wall + 86400}) {
    struct tm local {};
    if (!localtime_r(&probe, &local)) break;
    const time_t candidate = wall - local.tm_gmtoff;
    if (found && *found == candidate) continue;
    if (!localtime_r(&candidate, &local) || !SameClockFields(local, asUtc)) continue;
    // Two readings of the clock: the hour the clocks go back.
    if (found) {
      found.reset();
      break;
    }
    found = candidate;
  }
  if (found) return *found;
  // An hour skipped or passed twice, as mktime decides it.
  return mktime(&tm);
}

namespace {

bool CachedBitsHold(const AttrSlot* cache, const struct stat& st) {
  return cache && cache->ctime == CtimeNs(st) && cache->ino == static_cast<uint64_t>(st.st_ino);
}

// `hostPath` gives the path when the extended attribute has to be read.
// A directory's table remembers a file system that keeps no user extended attributes, so
// that its other entries there need not ask (an entry may be a mount of another one).
bool XattrsKnownUnsupported(const DirTable* table, const struct stat& st) {
  return table && table->xattrsUnsupported && table->xattrsUnsupportedDev == st.st_dev;
}

template <typename PathOf>
unsigned ComposeAttributes(const PathOf& hostPath, std::string_view hostName, EntryKind kind,
                           const struct stat& st, const DirTable* table, const DirEntry* entry) {
  const AttrSlot* cache = table && entry ? table->KnownAttrSlotOf(*entry) : nullptr;
  unsigned attrib = 0;
  if (kind == EntryKind::Directory) attrib |= A_SUBDIR;
  if (kind != EntryKind::Directory && !(st.st_mode & S_IWUSR)) attrib |= A_RDONLY;
  int bits = -1;
  if (CachedBitsHold(cache, st)) {
    bits = cache->bits;
  } else if (kind != EntryKind::LinkToDirectory && !XattrsKnownUnsupported(table, st)) {
    bool unsupported = false;
    bits = ReadXattrBits(hostPath(), &unsupported);
    if (unsupported && table) {
      table->xattrsUnsupported = true;
      table->xattrsUnsupportedDev = st.st_dev;
    }
    if (table && entry) {
      AttrSlot& slot = table->AttrSlotOf(*entry);
      int64_t ctime = CtimeNs(st);
      slot.ctime = NowNs() - ctime < kRacyNs ? -1 : ctime;
      slot.ino = static_cast<uint64_t>(st.st_ino);
      slot.bits = bits;
    }
  }
  attrib |= bits >= 0 ? static_cast<unsigned>(bits) : FallbackBits(hostName, kind);
  return attrib;
}

}  // namespace

unsigned AttributesOf(const std::string& hostPath, std::string_view hostName, EntryKind kind,
                      const struct stat& st, const DirTable* table, const DirEntry* entry) {
  return ComposeAttributes([&] { return hostPath; }, hostName, kind, st, table, entry);
}

unsigned AttributesOfEntry(const DirTable& table, const DirEntry& entry, const struct stat& st) {
  const std::string& dir = table.hostDir;
  auto path = [&] {
    std::string p = dir == "/" ? std::string() : dir;
    return p.append("/").append(entry.host());
  };
  return ComposeAttributes(path, entry.host(), entry.kind, st, &table, &entry);
}

unsigned SetAttributes(const std::string& hostPath, std::string_view hostName, EntryKind kind,
                       unsigned attrib) {
  if (attrib & (A_VOLID | A_SUBDIR)) return DOSERR_ACCESS_DENIED;
  if (kind == EntryKind::File) {
    struct stat st {};
    if (stat(hostPath.c_str(), &st) != 0) return DOSERR_FILE_NOT_FOUND;
    mode_t mode = st.st_mode & 07777;
    mode_t want = (attrib & A_RDONLY) ? (mode & ~S_IWUSR) : (mode | S_IWUSR);
    if (want != mode && chmod(hostPath.c_str(), want) != 0) return DOSERR_ACCESS_DENIED;
  }
  unsigned bits = attrib & kXattrBits;
  if (kind == EntryKind::LinkToDirectory)  // never reach through the link
    return bits == FallbackBits(hostName, kind) ? 0 : DOSERR_ACCESS_DENIED;
  if (WriteXattrBits(hostPath, bits)) return 0;
  // Without extended attributes only what the fallback shows can be kept.
  if (errno == ENOTSUP && bits == FallbackBits(hostName, kind)) return 0;
  return DOSERR_ACCESS_DENIED;
}

void MarkArchived(const std::string& hostPath) {
  int bits = ReadXattrBits(hostPath);
  if (bits >= 0 && !(bits & A_ARCH)) WriteXattrBits(hostPath, static_cast<unsigned>(bits) | A_ARCH);
}

bool HasUserXattrs(const std::string& dir) {
  std::string probe = dir + "/.nuvw-xattr-probe";
  FILE* f = std::fopen(probe.c_str(), "w");
  if (!f) return false;
  std::fclose(f);
  bool ok = setxattr(probe.c_str(), "user.nuvw", "1", 1, 0) == 0;
  unlink(probe.c_str());
  return ok;
}

}  // namespace dos
