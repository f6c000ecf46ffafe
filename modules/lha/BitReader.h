// Most-significant-bit-first reader over a byte span. Reading past the end yields zero bits
// and is remembered, so a decoder can stop a stream that would run on forever.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lha {

class BitReader {
 public:
  BitReader(const uint8_t* data, size_t size) : m_data(data), m_end(data + size) { Refill(); }

  // The next `n` (1..24) bits without consuming them.
  uint32_t Peek(int n) const { return static_cast<uint32_t>(m_buf >> (64 - n)); }
  void Skip(int n) {
    m_buf <<= n;
    m_bits -= n;
    if (m_bits < 32) Refill();
  }
  uint32_t Read(int n) {
    if (n == 0) return 0;
    uint32_t v = Peek(n);
    Skip(n);
    return v;
  }
  // True once more than a few bytes beyond the input have been consumed.
  bool Overrun() const { return m_pastEnd > 8; }

 private:
  void Refill() {
    if (m_end - m_data >= 4) {
      uint32_t w = static_cast<uint32_t>(m_data[0]) << 24 | static_cast<uint32_t>(m_data[1]) << 16 |
                   static_cast<uint32_t>(m_data[2]) << 8 | m_data[3];
      m_buf |= static_cast<uint64_t>(w) << (32 - m_bits);
      m_data += 4;
      m_bits += 32;
      return;
    }
    while (m_bits <= 56) {
      uint64_t b = 0;
      if (m_data < m_end)
        b = *m_data++;
      else
        ++m_pastEnd;
      m_buf |= b << (56 - m_bits);
      m_bits += 8;
    }
  }

  const uint8_t* m_data;
  const uint8_t* m_end;
  uint64_t m_buf = 0;  // valid bits left-aligned
  int m_bits = 0;
  size_t m_pastEnd = 0;
};

}  // namespace lha
