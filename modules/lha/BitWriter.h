// Most-significant-bit-first writer into a growing byte vector.
#pragma once

#include <cstdint>
#include <vector>

namespace lha {

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : m_out(out) {}
  // Appends the low `n` (0..32) bits of `v`. Whole bytes reach the vector four at a time;
  // up to 31 bits wait in the writer until Flush().
  void Write(uint32_t v, int n) {
    m_acc = m_acc << n | (v & ((uint64_t{1} << n) - 1));
    m_bits += n;
    if (m_bits >= 32) {
      m_bits -= 32;
      auto word = static_cast<uint32_t>(m_acc >> m_bits);
      uint8_t bytes[4] = {static_cast<uint8_t>(word >> 24), static_cast<uint8_t>(word >> 16),
                          static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)};
      m_out.insert(m_out.end(), bytes, bytes + 4);
    }
  }
  // Writes the bits that wait, the last byte padded with zero bits.
  void Flush() {
    for (; m_bits >= 8; m_bits -= 8) m_out.push_back(static_cast<uint8_t>(m_acc >> (m_bits - 8)));
    if (m_bits > 0) m_out.push_back(static_cast<uint8_t>(m_acc << (8 - m_bits)));
    m_bits = 0;
    m_acc = 0;
  }

 private:
  std::vector<uint8_t>& m_out;
  uint64_t m_acc = 0;
  int m_bits = 0;
};

}  // namespace lha
