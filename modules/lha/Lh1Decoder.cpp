#include "modules/lha/Lh1Decoder.h"

#include <array>

#include "modules/lha/AdaptiveHuffman.h"
#include "modules/lha/BitReader.h"

namespace lha {
namespace {

// The fixed code of a distance's upper six bits: lengths 3 to 8 bits for 1, 3, 8, 12, 24
// and 16 values, assigned canonically. Indexed by the next eight input bits.
struct PositionTable {
  std::array<uint8_t, 256> upper{};
  std::array<uint8_t, 256> length{};
  PositionTable() {
    constexpr int counts[] = {1, 3, 8, 12, 24, 16};
    int symbol = 0;
    uint32_t code = 0;
    for (int l = 3; l <= 8; ++l) {
      for (int i = 0; i < counts[l - 3]; ++i, ++symbol, ++code) {
        uint32_t first = code << (8 - l);
        for (uint32_t k = 0; k < (1u << (8 - l)); ++k) {
          upper[first + k] = static_cast<uint8_t>(symbol);
          length[first + k] = static_cast<uint8_t>(l);
        }
      }
      code <<= 1;
    }
  }
};

}  // namespace

Status DecodeDynamic(const uint8_t* packed, size_t size, OutputWindow& out) {
  static const PositionTable positions;
  BitReader in(packed, size);
  AdaptiveHuffman tree;
  while (out.remaining() > 0) {
    if (!out.Reserve()) return Status::IoError;
    int c = tree.Decode(in);
    if (c < 256) {
      out.Put(static_cast<uint8_t>(c));
    } else {
      size_t length = static_cast<size_t>(c - 256 + 3);
      uint32_t i = in.Peek(8);
      int l = positions.length[i];
      uint32_t bits = in.Read(l + 6);
      size_t distance = (static_cast<size_t>(positions.upper[i]) << 6 | (bits & 0x3F)) + 1;
      if (length > out.remaining()) length = static_cast<size_t>(out.remaining());
      out.Copy(distance, length);
    }
    if (in.Overrun()) return Status::BadData;
  }
  return out.Finish() ? Status::Ok : Status::IoError;
}

}  // namespace lha
