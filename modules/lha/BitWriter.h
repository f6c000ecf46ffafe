// Most-significant-bit-first writer into a growing byte vector.
#pragma once

#include <cstdint>
#include <vector>

namespace lha {

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : m_out(out) {}
  // Appends the low `n` (0..32) bits of `v`.
  void Write(uint32_t v, int n) {
    if (n == 0) return;
    m_acc = m_acc << n | (v & ((uint64_t{1} << n) - 1));
    m_bits += n;
    while (m_bits >= 8) {
      m_bits -= 8;
      m_out.push_back(static_cast<uint8_t>(m_acc >> m_bits));
    }
  }
  // Pads the last byte with zero bits.
  void Flush() {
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
