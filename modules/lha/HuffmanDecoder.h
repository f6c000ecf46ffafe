// Canonical Huffman decoding: codes are assigned in order of length, then of symbol, as the
// block coder of -lh4- to -lh7- writes them. Short codes resolve through one table look-up;
// the rare longer ones walk the lengths.
#pragma once

#include <cstdint>
#include <vector>

#include "modules/lha/BitReader.h"

namespace lha {

class HuffmanDecoder {
 public:
  static constexpr int kMaxLength = 16;

  explicit HuffmanDecoder(int tableBits) : m_tableBits(tableBits) {}

  // Builds the decoder from one code length per symbol (0: unused). False when the lengths
  // over-subscribe the code space. An incomplete code is accepted; its holes decode as -1.
  bool Build(const uint8_t* lengths, int symbols);
  // Every input decodes to `symbol` without consuming bits.
  void BuildSingle(int symbol);

  // The next symbol, or -1 for a code that is not assigned.
  int Decode(BitReader& in) const {
    if (m_single >= 0) return m_single;
    Entry e = m_table[in.Peek(m_tableBits)];
    if (e.length != 0 && e.length <= m_tableBits) {
      in.Skip(e.length);
      return e.symbol;
    }
    return DecodeLong(in);
  }

 private:
  struct Entry {
    uint16_t symbol;
    uint8_t length;  // 0: hole or longer code
  };
  int DecodeLong(BitReader& in) const;

  int m_tableBits;
  int m_single = -1;
  std::vector<Entry> m_table;
  uint32_t m_firstCode[kMaxLength + 2] = {};
  uint16_t m_count[kMaxLength + 2] = {};
  uint16_t m_offset[kMaxLength + 2] = {};  // index into m_sorted of each length's first symbol
  std::vector<uint16_t> m_sorted;          // symbols ordered by (length, symbol)
};

}  // namespace lha
