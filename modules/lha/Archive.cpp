#include "modules/lha/Archive.h"

#include <algorithm>

#include "modules/lha/BlockDecoder.h"
#include "modules/lha/Crc16.h"
#include "modules/lha/HeaderParser.h"
#include "modules/lha/LarcDecoder.h"
#include "modules/lha/Lh1Decoder.h"

namespace lha {

namespace {

// Bytes too few for a header that begin as one does ("..-lh5-"): a file cut inside a
// header, not padding after the last member.
bool IsCutHeader(const uint8_t* p, size_t n) {
  constexpr size_t kShortestHeader = 22;
  if (n < 3 || n >= kShortestHeader) return false;
  return p[2] == '-' && (n < 4 || p[3] == 'l') && (n < 7 || p[6] == '-');
}

// A self-extracting archive: a program, then the archive. Its first header is looked for
// within the first 64 KB, as the other archivers do.
constexpr size_t kSearchedPrefix = 65536;

std::optional<size_t> FindFirstHeader(const uint8_t* data, size_t size) {
  size_t last = std::min(kSearchedPrefix, size);
  for (size_t i = 1; i < last && size - i >= 22; ++i) {
    if (data[i + 2] != '-' || data[i + 6] != '-') continue;
    auto r = ParseHeader(data, size, i);
    if (r && !r->end) return i;
  }
  return std::nullopt;
}

}  // namespace

Status ReadMembers(Archive& archive) {
  archive.members.clear();
  archive.damage.reset();
  const uint8_t* data = archive.data();
  size_t size = archive.size();
  if (size == 0) return Status::NotArchive;
  size_t offset = 0;
  auto first = ParseHeader(data, size, 0);
  if (!first && first.error() == Status::NotArchive)
    if (auto found = FindFirstHeader(data, size)) offset = *found;
  archive.start = offset;
  for (;;) {
    auto r = ParseHeader(data, size, offset);
    if (!r) {
      if (archive.members.empty()) return r.error();
      // Trailing bytes that are no header are padding; anything else is damage.
      if (r.error() == Status::NotArchive && !IsCutHeader(data + offset, size - offset)) break;
      Status why = r.error() == Status::NotArchive ? Status::BadHeader : r.error();
      archive.damage =
          ArchiveDamage{offset, why, why == Status::UnknownHeader ? data[offset + 20] : 0};
      break;
    }
    if (r->end) break;
    MemberHeader& m = r->header;
    offset = static_cast<size_t>(m.dataOffset + m.packedSize);
    archive.members.push_back(std::move(m));
  }
  archive.end = offset;
  return Status::Ok;
}

namespace {

Status Decode(const MemberHeader& m, const uint8_t* packed, OutputWindow& out) {
  size_t n = static_cast<size_t>(m.packedSize);
  switch (*m.method) {
    case Method::Lh4:
      return DecodeBlocks(packed, n, 12, out);
    case Method::Lh5:
      return DecodeBlocks(packed, n, 13, out);
    case Method::Lh6:
      return DecodeBlocks(packed, n, 15, out);
    case Method::Lh7:
      return DecodeBlocks(packed, n, 16, out);
    case Method::Lhx:
      return DecodeBlocks(packed, n, 19, out);
    case Method::Lh1:
      return DecodeDynamic(packed, n, out);
    case Method::Lzs:
      return DecodeLzs(packed, n, out);
    case Method::Lz5:
      return DecodeLz5(packed, n, out);
    default:
      return Status::UnknownMethod;
  }
}

}  // namespace

Status DecodeMemberData(const MemberHeader& m, const uint8_t* packed, const ByteSink& sink) {
  if (!m.method || m.isSymlink) return Status::UnknownMethod;
  uint16_t crc = 0;
  switch (*m.method) {
    case Method::Lhd:
      return Status::UnknownMethod;
    case Method::Lh0:
    case Method::Lz4:
    case Method::Pm0:
      if (m.packedSize != m.originalSize) return Status::BadData;
      crc = Crc16(packed, static_cast<size_t>(m.packedSize));
      if (m.packedSize && !sink(packed, static_cast<size_t>(m.packedSize))) return Status::IoError;
      break;
    default: {
      OutputWindow out(DictionarySize(*m.method), m.originalSize, sink);
      Status s = Decode(m, packed, out);
      if (s != Status::Ok) return s;
      crc = out.crc();
    }
  }
  if (m.crc && *m.crc != crc) return Status::CrcError;
  return Status::Ok;
}

Status DecodeMember(const Archive& archive, const MemberHeader& member, const ByteSink& sink) {
  return DecodeMemberData(member, archive.data() + member.dataOffset, sink);
}

}  // namespace lha
