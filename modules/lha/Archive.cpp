#include "modules/lha/Archive.h"

#include "modules/lha/BlockDecoder.h"
#include "modules/lha/Crc16.h"
#include "modules/lha/HeaderParser.h"
#include "modules/lha/Lh1Decoder.h"

namespace lha {

Status ReadMembers(Archive& archive) {
  archive.members.clear();
  const uint8_t* data = archive.data();
  size_t size = archive.size();
  if (size == 0) return Status::NotArchive;
  size_t offset = 0;
  for (;;) {
    auto r = ParseHeader(data, size, offset);
    if (!r) {
      if (archive.members.empty()) return r.error();
      if (r.error() == Status::NotArchive) break;  // trailing bytes that are no header
      return r.error();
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
    case Method::Lh1:
      return DecodeDynamic(packed, n, out);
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
