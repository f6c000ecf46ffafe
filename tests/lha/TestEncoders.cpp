#include "tests/lha/TestEncoders.h"

#include <algorithm>
#include <unordered_map>

#include "modules/lha/BitWriter.h"

namespace lhatest {
namespace {

struct Match {
  size_t length = 0;
  size_t distance = 0;
};

// Longest match at `pos` of `buf` (history first, then the data) within `window` bytes
// back, found through the last few positions of the same three bytes.
class Finder {
 public:
  Finder(const std::vector<uint8_t>& buf, size_t window, size_t minLength, size_t maxLength)
      : m_buf(buf), m_window(window), m_min(minLength), m_max(maxLength) {}

  void Insert(size_t pos) {
    if (pos + 3 > m_buf.size()) return;
    auto& chain = m_chains[Key(pos)];
    chain.push_back(pos);
    if (chain.size() > 32) chain.erase(chain.begin());
  }

  Match Find(size_t pos) const {
    Match best;
    size_t limit = std::min(m_max, m_buf.size() - pos);
    if (limit < m_min) return best;
    auto try_at = [&](size_t cand) {
      if (cand >= pos || pos - cand > m_window) return;
      size_t n = 0;
      while (n < limit && m_buf[cand + n] == m_buf[pos + n]) ++n;
      if (n >= m_min && n > best.length) best = {n, pos - cand};
    };
    if (pos + 3 <= m_buf.size()) {
      auto it = m_chains.find(Key(pos));
      if (it != m_chains.end())
        for (size_t cand : it->second) try_at(cand);
    }
    // Two-byte matches (-lzs-) are only looked for just behind.
    if (m_min < 3)
      for (size_t d = 1; d <= 4 && d <= pos; ++d) try_at(pos - d);
    return best;
  }

 private:
  uint32_t Key(size_t pos) const {
    return m_buf[pos] | m_buf[pos + 1] << 8 | static_cast<uint32_t>(m_buf[pos + 2]) << 16;
  }
  const std::vector<uint8_t>& m_buf;
  size_t m_window, m_min, m_max;
  std::unordered_map<uint32_t, std::vector<size_t>> m_chains;
};

std::vector<uint8_t> WithHistory(const std::vector<uint8_t>& history,
                                 const std::vector<uint8_t>& data) {
  std::vector<uint8_t> buf = history;
  buf.insert(buf.end(), data.begin(), data.end());
  return buf;
}

// Both LArc methods name the ring slot a match starts at; the first byte goes to
// `start`, and the slot `d` back from the next one is (next - d) mod ring.
size_t RingSlot(size_t start, size_t written, size_t distance, size_t ring) {
  return (start + written - distance) & (ring - 1);
}

}  // namespace

std::vector<uint8_t> LzsInitialHistory() {
  return std::vector<uint8_t>(2048, ' ');
}

std::vector<uint8_t> Lz5InitialHistory() {
  std::vector<uint8_t> ring;
  for (int v = 0; v < 256; ++v) ring.insert(ring.end(), 13, static_cast<uint8_t>(v));
  for (int v = 0; v < 256; ++v) ring.push_back(static_cast<uint8_t>(v));
  for (int v = 255; v >= 0; --v) ring.push_back(static_cast<uint8_t>(v));
  ring.insert(ring.end(), 128, 0);
  ring.resize(4096 - 18, ' ');
  ring.resize(4096, 0);
  const size_t start = 4096 - 18;
  std::vector<uint8_t> history(4096);
  for (size_t d = 1; d <= 4096; ++d) history[4096 - d] = ring[(start - d) & 4095];
  return history;
}

std::vector<uint8_t> EncodeLzsForTest(const std::vector<uint8_t>& data) {
  const size_t ring = 2048, start = ring - 17;
  auto history = LzsInitialHistory();
  auto buf = WithHistory(history, data);
  Finder finder(buf, ring - 1, 2, 17);
  for (size_t i = 0; i < history.size(); ++i) finder.Insert(i);
  std::vector<uint8_t> out;
  lha::BitWriter bits(out);
  for (size_t i = 0; i < data.size();) {
    size_t pos = history.size() + i;
    Match m = finder.Find(pos);
    if (m.length >= 2) {
      bits.Write(0, 1);
      bits.Write(static_cast<uint32_t>(RingSlot(start, i, m.distance, ring)), 11);
      bits.Write(static_cast<uint32_t>(m.length - 2), 4);
    } else {
      m.length = 1;
      bits.Write(1, 1);
      bits.Write(data[i], 8);
    }
    for (size_t k = 0; k < m.length; ++k) finder.Insert(pos + k);
    i += m.length;
  }
  bits.Flush();
  return out;
}

std::vector<uint8_t> EncodeLz5ForTest(const std::vector<uint8_t>& data) {
  const size_t ring = 4096, start = ring - 18;
  auto history = Lz5InitialHistory();
  auto buf = WithHistory(history, data);
  Finder finder(buf, ring - 1, 3, 18);
  for (size_t i = 0; i < history.size(); ++i) finder.Insert(i);
  std::vector<uint8_t> out;
  size_t flagAt = 0;
  int items = 8;
  for (size_t i = 0; i < data.size();) {
    if (items == 8) {
      flagAt = out.size();
      out.push_back(0);
      items = 0;
    }
    size_t pos = history.size() + i;
    Match m = finder.Find(pos);
    if (m.length >= 3) {
      size_t slot = RingSlot(start, i, m.distance, ring);
      out.push_back(static_cast<uint8_t>(slot));
      out.push_back(static_cast<uint8_t>((slot >> 4 & 0xF0) | (m.length - 3)));
    } else {
      m.length = 1;
      out[flagAt] |= static_cast<uint8_t>(1 << items);
      out.push_back(data[i]);
    }
    ++items;
    for (size_t k = 0; k < m.length; ++k) finder.Insert(pos + k);
    i += m.length;
  }
  return out;
}

namespace {

struct Code {
  uint32_t bits = 0;
  int length = 0;
};

// Canonical codes: shorter first, then by symbol.
std::vector<Code> Canonical(const std::vector<int>& lengths) {
  std::vector<Code> codes(lengths.size());
  uint32_t next = 0;
  for (int len = 1; len <= 16; ++len) {
    for (size_t s = 0; s < lengths.size(); ++s)
      if (lengths[s] == len) codes[s] = {next++, len};
    next <<= 1;
  }
  return codes;
}

// A complete code over n symbols with lengths L-1 and L only.
std::vector<int> FlatLengths(int n) {
  int L = 0;
  while ((1 << L) < n) ++L;
  int shorter = (1 << L) - n;
  std::vector<int> lengths(n, L);
  for (int s = 0; s < shorter; ++s) lengths[s] = L - 1;
  return lengths;
}

struct Item {
  uint16_t symbol;  // byte, or 256 + length - 3
  uint32_t distance;
};

}  // namespace

std::vector<uint8_t> EncodeBlocksForTest(const std::vector<uint8_t>& data, int dictionaryBits) {
  const int positions = dictionaryBits + 1;
  const int positionCountBits = dictionaryBits > 13 ? 5 : 4;
  std::vector<Item> items;
  Finder finder(data, size_t{1} << dictionaryBits, 3, 256);
  for (size_t i = 0; i < data.size();) {
    Match m = finder.Find(i);
    if (m.length >= 3) {
      items.push_back(
          {static_cast<uint16_t>(256 + m.length - 3), static_cast<uint32_t>(m.distance)});
    } else {
      m.length = 1;
      items.push_back({data[i], 0});
    }
    for (size_t k = 0; k < m.length; ++k) finder.Insert(i + k);
    i += m.length;
  }

  // Literal/length code: two 8-bit codes and 508 of 9 bits. Its lengths are sent with a
  // code-length code of two 1-bit codes, for the values 10 and 11 (length + 2).
  std::vector<int> cLengths(510, 9);
  cLengths[0] = cLengths[1] = 8;
  auto cCodes = Canonical(cLengths);
  auto pLengths = FlatLengths(positions);
  auto pCodes = Canonical(pLengths);

  std::vector<uint8_t> out;
  lha::BitWriter bits(out);
  for (size_t first = 0; first < items.size(); first += 65535) {
    size_t count = std::min<size_t>(65535, items.size() - first);
    bits.Write(static_cast<uint32_t>(count), 16);
    // Code-length code: 12 lengths, three, a skip of three zeros, then six more.
    bits.Write(12, 5);
    for (int i = 0; i < 3; ++i) bits.Write(0, 3);
    bits.Write(3, 2);
    for (int i = 6; i < 12; ++i) bits.Write(i >= 10 ? 1 : 0, 3);
    bits.Write(510, 9);
    for (int len : cLengths) bits.Write(len == 8 ? 0 : 1, 1);
    bits.Write(static_cast<uint32_t>(positions), positionCountBits);
    for (int len : pLengths) bits.Write(static_cast<uint32_t>(len), 3);
    for (size_t k = first; k < first + count; ++k) {
      const Item& it = items[k];
      bits.Write(cCodes[it.symbol].bits, cCodes[it.symbol].length);
      if (it.symbol < 256) continue;
      uint32_t v = it.distance - 1;
      int p = 0;
      while ((v >> p) != 0) ++p;  // bit length of v
      bits.Write(pCodes[p].bits, pCodes[p].length);
      if (p > 1) bits.Write(v - (1u << (p - 1)), p - 1);
    }
  }
  bits.Flush();
  return out;
}

std::vector<HandStream> LarcHandStreams() {
  auto repeat = [](uint8_t b, size_t n) { return std::vector<uint8_t>(n, b); };
  auto join = [](std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  std::vector<uint8_t> rising(18);
  for (int i = 0; i < 18; ++i) rising[i] = static_cast<uint8_t>(i);
  return {
      // A flag byte of matches: 18 bytes from the slot about to be written (the zeros
      // after the start, a whole window back), 13 from slot 845 (13 x 65: the 'A's), 18
      // from slot 3328, where the rising values begin.
      {"-lz5- first contents",
       "-lz5-",
       {0x00, 0xEE, 0xFF, 0x4D, 0x3A, 0x00, 0xDF},
       join({repeat(0, 18), repeat('A', 13), rising})},
      // The falling values at 3584, and 16 blanks just before the start.
      {"-lz5- falling values and blanks",
       "-lz5-",
       {0x00, 0x00, 0xEF, 0xDE, 0xFD},
       join({{255, 254, 253, 252, 251, 250, 249, 248, 247, 246, 245, 244, 243, 242, 241, 240, 239,
              238},
             repeat(' ', 16)})},
      // A literal, then a copy of it from the slot just written.
      {"-lz5- copy of the last byte", "-lz5-", {0x01, 'q', 0xEE, 0xFF}, repeat('q', 19)},
      // 17 blanks from slot 0, then a literal 'z'.
      {"-lzs- blanks", "-lzs-", {0x00, 0x0F, 0xBD, 0x00}, join({repeat(' ', 17), {'z'}})},
  };
}

}  // namespace lhatest
