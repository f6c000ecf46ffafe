#include "modules/lha/HeaderParser.h"

#include <cstring>

#include "modules/lha/Crc16.h"

namespace lha {
namespace {

constexpr size_t kLevel0Fixed = 22;  // bytes before the name in levels 0 and 1
constexpr size_t kLevel2Fixed = 26;  // base header of level 2, up to the first extension size
constexpr size_t kLevel3Fixed = 32;

uint32_t Le16(const uint8_t* p) {
  return p[0] | p[1] << 8;
}
uint32_t Le32(const uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint64_t Le64(const uint8_t* p) {
  return Le32(p) | static_cast<uint64_t>(Le32(p + 4)) << 32;
}

bool IsLead(uint8_t b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Splits a stored path at '\', '/' and 0xFF; a backslash that is the second byte of a
// double-byte character does not split. `trailing`: whether it ends in a separator.
std::vector<std::string> SplitPath(const uint8_t* p, size_t n, bool* trailing = nullptr) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < n; ++i) {
    uint8_t b = p[i];
    if (IsLead(b) && i + 1 < n) {
      parts.back() += static_cast<char>(b);
      parts.back() += static_cast<char>(p[++i]);
    } else if (b == '\\' || b == '/' || b == 0xFF) {
      parts.emplace_back();
    } else {
      parts.back() += static_cast<char>(b);
    }
  }
  if (trailing) *trailing = parts.size() > 1 && parts.back().empty();
  std::vector<std::string> out;
  for (auto& s : parts)
    if (!s.empty()) out.push_back(std::move(s));
  return out;
}

// Sets the member's name and directories; true when the stored path ends in a separator.
bool SetPath(MemberHeader& h, const uint8_t* p, size_t n) {
  bool trailing = false;
  auto parts = SplitPath(p, n, &trailing);
  if (parts.empty()) {
    h.name.clear();
    return trailing;
  }
  h.name = parts.back();
  parts.pop_back();
  if (!parts.empty()) h.directories = std::move(parts);
  return trailing;
}

// Windows FILETIME (100 ns since 1601) to a Unix time.
int64_t FileTimeToUnix(uint64_t ft) {
  return static_cast<int64_t>(ft / 10000000) - 11644473600LL;
}

void ReadCommonFields(const uint8_t* h, MemberHeader& m) {
  m.methodId.assign(reinterpret_cast<const char*>(h + 2), 5);
  m.method = ParseMethod(m.methodId);
  m.packedSize = Le32(h + 7);
  m.originalSize = Le32(h + 11);
  m.level = h[20];
}

// Walks the extension chain [type, data, size of the next] that starts at `p` with the size
// `first`; `sizeBytes` is 2 (levels 1, 2) or 4 (level 3). Every extension must lie inside
// [p, end). Returns the bytes used, or nothing for a broken chain.
struct ExtensionState {
  size_t crcPos = 0;  // offset of the header CRC within the extension area, if any
  bool hasCrc = false;
  uint16_t crc = 0;
  bool sawName = false;
  std::vector<std::string> dirs;
  bool sawDirs = false;
  std::optional<int64_t> unixTime;
  std::optional<int64_t> windowsTime;
};

std::optional<size_t> ReadExtensions(const uint8_t* p, const uint8_t* end, uint32_t first,
                                     int sizeBytes, MemberHeader& m, ExtensionState& st) {
  const uint8_t* q = p;
  uint32_t size = first;
  while (size != 0) {
    if (size < static_cast<uint32_t>(1 + sizeBytes) || size > static_cast<size_t>(end - q))
      return std::nullopt;
    const uint8_t* data = q + 1;
    size_t n = size - 1 - sizeBytes;
    switch (q[0]) {
      case 0x00:
        if (n >= 2) {
          st.hasCrc = true;
          st.crc = static_cast<uint16_t>(Le16(data));
          st.crcPos = static_cast<size_t>(data - p);
        }
        break;
      case 0x01: {
        auto parts = SplitPath(data, n);
        m.name = parts.empty() ? std::string() : parts.back();
        st.sawName = true;
        break;
      }
      case 0x02:
        st.dirs = SplitPath(data, n);
        st.sawDirs = true;
        break;
      case 0x40:
        if (n >= 2) m.attribute = static_cast<uint8_t>(Le16(data));
        break;
      case 0x41:
        if (n >= 16) st.windowsTime = FileTimeToUnix(Le64(data + 8));
        break;
      case 0x42:
        if (n >= 16) {
          m.packedSize = Le64(data);
          m.originalSize = Le64(data + 8);
        }
        break;
      case 0x50:
        if (n >= 2) m.unixMode = static_cast<uint16_t>(Le16(data));
        break;
      case 0x54:
        if (n >= 4) st.unixTime = static_cast<int32_t>(Le32(data));
        break;
      default:
        break;
    }
    q += size;
    size = sizeBytes == 2 ? Le16(q - 2) : Le32(q - 4);
  }
  return static_cast<size_t>(q - p);
}

void FinishExtensions(MemberHeader& m, ExtensionState& st) {
  if (st.sawDirs) m.directories = std::move(st.dirs);
  if (st.windowsTime)
    m.unixTime = st.windowsTime;
  else if (st.unixTime)
    m.unixTime = st.unixTime;
  if (st.windowsTime || st.unixTime) m.dosDateTime = UnixToDosDateTime(*m.unixTime);
  if (m.unixMode && (*m.unixMode & 0xF000) == 0xA000) m.isSymlink = true;
}

bool HeaderCrcMatches(const uint8_t* header, size_t size, const ExtensionState& st,
                      size_t extStart) {
  if (!st.hasCrc) return true;
  std::vector<uint8_t> copy(header, header + size);
  copy[extStart + st.crcPos] = 0;
  copy[extStart + st.crcPos + 1] = 0;
  return Crc16(copy.data(), copy.size()) == st.crc;
}

// Older archivers, the Amiga's among them, store a directory as a member without "-lhd-":
// its path ends in a separator and it holds no data (either size field may say so), or it
// is stored, empty and carries the directory attribute.
void MarkOldDirectory(MemberHeader& m, bool trailing) {
  bool noData = m.packedSize == 0 || m.originalSize == 0;
  bool emptyStored = m.method == Method::Lh0 && m.packedSize == 0 && m.originalSize == 0;
  if ((trailing && noData) || (emptyStored && (m.attribute & kAttrDirectory)))
    m.method = Method::Lhd;
}

Result<HeaderAt> ParseLevel01(const uint8_t* h, size_t avail, MemberHeader m) {
  size_t base = static_cast<size_t>(h[0]) + 2;
  if (base < kLevel0Fixed + (m.level == 1 ? 5 : 0) || base > avail) return Status::BadHeader;
  uint8_t sum = 0;
  for (size_t i = 2; i < base; ++i) sum = static_cast<uint8_t>(sum + h[i]);
  if (sum != h[1]) return Status::BadHeader;
  m.dosDateTime = Le32(h + 15);
  m.attribute = h[19];
  size_t nameLen = h[21];
  if (kLevel0Fixed + nameLen > base) return Status::BadHeader;
  // The Amiga archivers keep a comment in the name field, after a zero byte.
  const uint8_t* name = h + kLevel0Fixed;
  const void* zero = std::memchr(name, 0, nameLen);
  size_t pathLen = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - name) : nameLen;
  bool trailing = SetPath(m, name, pathLen);
  size_t after = kLevel0Fixed + nameLen;
  if (after + 2 <= base) m.crc = static_cast<uint16_t>(Le16(h + after));
  if (after + 3 <= base) m.osId = static_cast<char>(h[after + 2]);
  if (m.level == 0) {
    // Unix extension: OS 'U', mtime (4), mode (2), uid, gid.
    if (m.osId == 'U' && after + 3 + 6 <= base) {
      m.unixTime = static_cast<int32_t>(Le32(h + after + 4));
      m.dosDateTime = UnixToDosDateTime(*m.unixTime);
      m.unixMode = static_cast<uint16_t>(Le16(h + after + 8));
      if ((*m.unixMode & 0xF000) == 0xA000) m.isSymlink = true;
    }
    MarkOldDirectory(m, trailing);
    m.headerSize = base;
    return HeaderAt{false, std::move(m)};
  }
  if (after + 5 > base) return Status::BadHeader;
  m.attribute = kAttrArchive;  // level 1 keeps the attribute in an extension
  if (h[19] != 0x20) m.attribute = h[19];
  ExtensionState st;
  auto used = ReadExtensions(h + base, h + avail, Le16(h + base - 2), 2, m, st);
  if (!used) return Status::BadHeader;
  if (!HeaderCrcMatches(h, base + *used, st, base)) return Status::BadHeader;
  if (*used > m.packedSize) return Status::BadHeader;
  m.packedSize -= *used;
  m.headerSize = base + *used;
  FinishExtensions(m, st);
  MarkOldDirectory(m, trailing);
  return HeaderAt{false, std::move(m)};
}

// A level 2 or 3 header whose whole size is taken to be `total`.
Result<HeaderAt> ParseLevel23Sized(const uint8_t* h, size_t avail, size_t total, MemberHeader m) {
  bool three = m.level == 3;
  size_t fixed = three ? kLevel3Fixed : kLevel2Fixed;
  if (total < fixed || total > avail) return Status::BadHeader;
  m.unixTime = static_cast<int32_t>(Le32(h + 15));
  m.dosDateTime = UnixToDosDateTime(*m.unixTime);
  m.crc = static_cast<uint16_t>(Le16(h + 21));
  m.osId = static_cast<char>(h[23]);
  ExtensionState st;
  uint32_t first = three ? Le32(h + 28) : Le16(h + 24);
  auto used = ReadExtensions(h + fixed, h + total, first, three ? 4 : 2, m, st);
  if (!used) return Status::BadHeader;
  if (!HeaderCrcMatches(h, total, st, fixed)) return Status::BadHeader;
  FinishExtensions(m, st);
  if (m.packedSize > avail - total) return Status::BadHeader;
  m.headerSize = total;
  return HeaderAt{false, std::move(m)};
}

// The OS-9/68k archiver (OS id 'K') leaves the two bytes of the size field out of a level 2
// header's size; its header CRC covers them. Such a header is read at the size it really
// has, and at the stated one only if that fails.
constexpr char kOs9_68k = 'K';

Result<HeaderAt> ParseLevel23(const uint8_t* h, size_t avail, MemberHeader m) {
  bool three = m.level == 3;
  if (avail < (three ? kLevel3Fixed : kLevel2Fixed)) return Status::BadHeader;
  if (three && Le16(h) != 4) return Status::BadHeader;
  size_t total = three ? Le32(h + 24) : Le16(h);
  if (!three && h[23] == kOs9_68k && total + 2 <= avail) {
    auto r = ParseLevel23Sized(h, avail, total + 2, m);
    if (r) return r;
  }
  return ParseLevel23Sized(h, avail, total, std::move(m));
}

}  // namespace

Result<HeaderAt> ParseHeader(const uint8_t* data, size_t size, size_t offset) {
  if (offset >= size) return HeaderAt{true, {}};
  const uint8_t* h = data + offset;
  size_t avail = size - offset;
  // A zero byte ends the archive, unless it is the low byte of a level 2 header's size.
  bool level2 = avail >= kLevel2Fixed && h[2] == '-' && h[6] == '-' && h[20] == 2;
  if (h[0] == 0 && !level2) return HeaderAt{true, {}};
  if (avail < kLevel0Fixed) return Status::NotArchive;
  if (h[2] != '-' || h[6] != '-') return Status::NotArchive;
  MemberHeader m;
  ReadCommonFields(h, m);
  m.headerOffset = offset;
  Result<HeaderAt> r = Status::BadHeader;
  switch (m.level) {
    case 0:
    case 1:
      r = ParseLevel01(h, avail, std::move(m));
      break;
    case 2:
    case 3:
      r = ParseLevel23(h, avail, std::move(m));
      break;
    default:
      return Status::UnknownHeader;
  }
  if (!r) return r;
  MemberHeader& got = r->header;
  got.dataOffset = offset + got.headerSize;
  if (got.packedSize > size - got.dataOffset) return Status::BadHeader;
  // A directory member may carry its whole path in the directory extension.
  if (got.name.empty() && !got.directories.empty()) {
    got.name = got.directories.back();
    got.directories.pop_back();
  }
  if (got.isDirectory() && got.name.find('|') != std::string::npos) got.isSymlink = true;
  return r;
}

}  // namespace lha
