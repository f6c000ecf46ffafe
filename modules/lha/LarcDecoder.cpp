#include "modules/lha/LarcDecoder.h"

#include "modules/lha/BitReader.h"

namespace lha {
namespace {

// A match names a ring position; the linear window wants how far back it lies. A position
// equal to the next one to be written is a whole window back.
size_t DistanceTo(size_t ringPos, size_t matchPos, size_t ringSize) {
  size_t d = (ringPos - matchPos) & (ringSize - 1);
  return d == 0 ? ringSize : d;
}

size_t Limit(size_t length, const OutputWindow& out) {
  return length > out.remaining() ? static_cast<size_t>(out.remaining()) : length;
}

constexpr size_t kLzsRing = 2048;
constexpr size_t kLzsStart = kLzsRing - 17;
constexpr size_t kLz5Ring = 4096;
constexpr size_t kLz5Start = kLz5Ring - 18;

// The -lz5- ring before the first byte: each byte value 13 times, the values rising, the
// values falling, 128 zeros, then blanks up to the start and zeros after it.
void FillLz5History(uint8_t* history) {
  uint8_t ring[kLz5Ring];
  size_t i = 0;
  for (int v = 0; v < 256; ++v)
    for (int k = 0; k < 13; ++k) ring[i++] = static_cast<uint8_t>(v);
  for (int v = 0; v < 256; ++v) ring[i++] = static_cast<uint8_t>(v);
  for (int v = 255; v >= 0; --v) ring[i++] = static_cast<uint8_t>(v);
  for (int k = 0; k < 128; ++k) ring[i++] = 0;
  while (i < kLz5Start) ring[i++] = ' ';
  while (i < kLz5Ring) ring[i++] = 0;
  // The byte `d` back from the start is history[kLz5Ring - d].
  for (size_t d = 1; d <= kLz5Ring; ++d)
    history[kLz5Ring - d] = ring[(kLz5Start - d) & (kLz5Ring - 1)];
}

}  // namespace

Status DecodeLzs(const uint8_t* packed, size_t size, OutputWindow& out) {
  BitReader in(packed, size);
  size_t ring = kLzsStart;
  while (out.remaining() > 0) {
    if (!out.Reserve()) return Status::IoError;
    if (in.Read(1)) {
      out.Put(static_cast<uint8_t>(in.Read(8)));
      ++ring;
    } else {
      size_t position = in.Read(11);
      size_t length = Limit(in.Read(4) + 2, out);
      out.Copy(DistanceTo(ring, position, kLzsRing), length);
      ring += length;
    }
    if (in.Overrun()) return Status::BadData;
  }
  return out.Finish() ? Status::Ok : Status::IoError;
}

Status DecodeLz5(const uint8_t* packed, size_t size, OutputWindow& out) {
  FillLz5History(out.history());
  const uint8_t* p = packed;
  const uint8_t* end = packed + size;
  size_t ring = kLz5Start;
  unsigned flags = 0;  // the current flag byte, with a marker bit above its unused bits
  while (out.remaining() > 0) {
    if (flags <= 1) {
      if (p == end) return Status::BadData;
      flags = 0x100u | *p++;
    }
    bool literal = flags & 1;
    flags >>= 1;
    if (!out.Reserve()) return Status::IoError;
    if (literal) {
      if (p == end) return Status::BadData;
      out.Put(*p++);
      ++ring;
    } else {
      if (end - p < 2) return Status::BadData;
      size_t position = p[0] | (p[1] & 0xF0u) << 4;
      size_t length = Limit((p[1] & 0x0Fu) + 3u, out);
      p += 2;
      out.Copy(DistanceTo(ring, position, kLz5Ring), length);
      ring += length;
    }
  }
  return out.Finish() ? Status::Ok : Status::IoError;
}

}  // namespace lha
