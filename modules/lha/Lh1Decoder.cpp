#include "modules/lha/Lh1Decoder.h"

#include <array>

#include "modules/lha/BitReader.h"

namespace lha {
namespace {

constexpr int kSymbols = 314;  // 256 literals + match lengths 3..60
constexpr int kNodes = 2 * kSymbols - 1;
constexpr int kRoot = kNodes - 1;
constexpr uint16_t kMaxFrequency = 0x8000;

// The adaptive code: a tree kept ordered by frequency (a sibling-property tree), nodes
// indexed so that frequencies never decrease with the index. Leaves are stored as
// child values >= kNodes.
class AdaptiveTree {
 public:
  AdaptiveTree() {
    for (int i = 0; i < kSymbols; ++i) {
      m_freq[i] = 1;
      m_child[i] = static_cast<uint16_t>(i + kNodes);
      m_parent[i + kNodes] = static_cast<uint16_t>(i);
    }
    for (int i = 0, j = kSymbols; j <= kRoot; i += 2, ++j) {
      m_freq[j] = m_freq[i] + m_freq[i + 1];
      m_child[j] = static_cast<uint16_t>(i);
      m_parent[i] = m_parent[i + 1] = static_cast<uint16_t>(j);
    }
    m_freq[kNodes] = 0xFFFF;  // sentinel for the search in Update
    m_parent[kRoot] = 0;
  }

  int Decode(BitReader& in) {
    int c = m_child[kRoot];
    while (c < kNodes) c = m_child[c + static_cast<int>(in.Read(1))];
    c -= kNodes;
    Update(c);
    return c;
  }

 private:
  void Rebuild();
  void Update(int symbol);

  std::array<uint32_t, kNodes + 1> m_freq{};
  std::array<uint16_t, kNodes> m_child{};
  std::array<uint16_t, kNodes + kSymbols> m_parent{};
};

// Halves every leaf's frequency and builds the tree again, so counts stay in 16 bits.
void AdaptiveTree::Rebuild() {
  int j = 0;
  for (int i = 0; i < kNodes; ++i) {
    if (m_child[i] >= kNodes) {
      m_freq[j] = (m_freq[i] + 1) / 2;
      m_child[j] = m_child[i];
      ++j;
    }
  }
  for (int i = 0, n = kSymbols; n < kNodes; i += 2, ++n) {
    uint32_t f = m_freq[i] + m_freq[i + 1];
    int k = n - 1;
    while (f < m_freq[k]) --k;
    ++k;
    for (int m = n; m > k; --m) {
      m_freq[m] = m_freq[m - 1];
      m_child[m] = m_child[m - 1];
    }
    m_freq[k] = f;
    m_child[k] = static_cast<uint16_t>(i);
  }
  for (int i = 0; i < kNodes; ++i) {
    int k = m_child[i];
    if (k >= kNodes)
      m_parent[k] = static_cast<uint16_t>(i);
    else
      m_parent[k] = m_parent[k + 1] = static_cast<uint16_t>(i);
  }
}

void AdaptiveTree::Update(int symbol) {
  if (m_freq[kRoot] == kMaxFrequency) Rebuild();
  int c = m_parent[symbol + kNodes];
  do {
    uint32_t k = ++m_freq[c];
    int l = c + 1;
    if (k > m_freq[l]) {
      // Swap with the last node of the lower frequency so the order holds.
      while (k > m_freq[++l]) {
      }
      --l;
      m_freq[c] = m_freq[l];
      m_freq[l] = k;
      int i = m_child[c];
      m_parent[i] = static_cast<uint16_t>(l);
      if (i < kNodes) m_parent[i + 1] = static_cast<uint16_t>(l);
      int j = m_child[l];
      m_child[l] = static_cast<uint16_t>(i);
      m_parent[j] = static_cast<uint16_t>(c);
      if (j < kNodes) m_parent[j + 1] = static_cast<uint16_t>(c);
      m_child[c] = static_cast<uint16_t>(j);
      c = l;
    }
    c = m_parent[c];
  } while (c != 0);
}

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
  AdaptiveTree tree;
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
