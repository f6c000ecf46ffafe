// The decoders' output: a linear buffer whose first `dictionary` bytes hold the history
// (initially blanks, as the classic coders assume), so matches copy without wrapping. Full
// chunks go to the sink and the history slides down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace lha {

// Receives decoded bytes in order; false stops decoding as an I/O failure.
using ByteSink = std::function<bool(const uint8_t*, size_t)>;

class OutputWindow {
 public:
  // Longest single write (a match) plus the over-copy of the fast match loop.
  static constexpr size_t kSlack = 512;

  OutputWindow(size_t dictionary, uint64_t total, ByteSink sink);

  uint8_t* pos() { return m_pos; }
  // The `dictionary` bytes a match may reach before the first output; a coder whose window
  // starts with other contents than blanks fills them before decoding.
  uint8_t* history() { return m_buf.data(); }
  // Room for one more literal or match is guaranteed after Reserve().
  bool Reserve() { return m_pos < m_limit || Flush(); }
  void Put(uint8_t b) { *m_pos++ = b; }
  // Copies `length` bytes from `distance` back; distance is 1..dictionary.
  void Copy(size_t distance, size_t length) {
    const uint8_t* src = m_pos - distance;
    uint8_t* dst = m_pos;
    m_pos += length;
    if (distance >= 8) {
      do {
        uint64_t w;
        __builtin_memcpy(&w, src, 8);
        __builtin_memcpy(dst, &w, 8);
        src += 8;
        dst += 8;
      } while (dst < m_pos);
    } else {
      while (dst < m_pos) *dst++ = *src++;
    }
  }
  // Bytes produced so far, counting what is still buffered.
  uint64_t produced() const { return m_flushed + static_cast<uint64_t>(m_pos - m_start); }
  uint64_t remaining() const { return m_total - produced(); }
  // Sends what is buffered, cut at the declared total. False when the sink failed.
  bool Finish();
  uint16_t crc() const { return m_crc; }

 private:
  bool Flush();

  std::vector<uint8_t> m_buf;
  size_t m_dictionary;
  uint64_t m_total;
  ByteSink m_sink;
  uint8_t* m_start;  // first byte not yet sent
  uint8_t* m_pos;
  uint8_t* m_limit;
  uint64_t m_flushed = 0;
  uint16_t m_crc = 0;
};

}  // namespace lha
