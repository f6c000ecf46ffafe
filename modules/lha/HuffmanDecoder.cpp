#include "modules/lha/HuffmanDecoder.h"

namespace lha {

void HuffmanDecoder::BuildSingle(int symbol) {
  m_single = symbol;
}

bool HuffmanDecoder::Build(const uint8_t* lengths, int symbols) {
  m_single = -1;
  for (auto& c : m_count) c = 0;
  for (int s = 0; s < symbols; ++s) {
    if (lengths[s] > kMaxLength) return false;
    ++m_count[lengths[s]];
  }
  m_count[0] = 0;
  // Kraft sum in units of 2^-16: more than the whole space cannot be a prefix code.
  uint32_t used = 0;
  for (int l = 1; l <= kMaxLength; ++l)
    used += static_cast<uint32_t>(m_count[l]) << (kMaxLength - l);
  if (used > (1u << kMaxLength)) return false;

  uint32_t code = 0;
  uint16_t offset = 0;
  for (int l = 1; l <= kMaxLength; ++l) {
    m_firstCode[l] = code;
    m_offset[l] = offset;
    code = (code + m_count[l]) << 1;
    offset = static_cast<uint16_t>(offset + m_count[l]);
  }
  m_sorted.assign(offset, 0);
  uint16_t next[kMaxLength + 2];
  for (int l = 1; l <= kMaxLength; ++l) next[l] = m_offset[l];
  for (int s = 0; s < symbols; ++s)
    if (lengths[s]) m_sorted[next[lengths[s]]++] = static_cast<uint16_t>(s);

  m_table.assign(size_t{1} << m_tableBits, Entry{0, 0});
  for (int l = 1; l <= m_tableBits; ++l) {
    for (int i = 0; i < m_count[l]; ++i) {
      uint32_t c = m_firstCode[l] + i;
      uint32_t first = c << (m_tableBits - l);
      uint32_t n = 1u << (m_tableBits - l);
      Entry e{m_sorted[m_offset[l] + i], static_cast<uint8_t>(l)};
      for (uint32_t k = 0; k < n; ++k) m_table[first + k] = e;
    }
  }
  return true;
}

int HuffmanDecoder::DecodeLong(BitReader& in) const {
  uint32_t bits = in.Peek(kMaxLength);
  for (int l = 1; l <= kMaxLength; ++l) {
    uint32_t c = bits >> (kMaxLength - l);
    if (c - m_firstCode[l] < m_count[l]) {
      in.Skip(l);
      return m_sorted[m_offset[l] + (c - m_firstCode[l])];
    }
  }
  return -1;
}

}  // namespace lha
