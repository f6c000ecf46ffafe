// The adaptive Huffman code of -lh1-: literals and match lengths 3..60 (314 symbols), every
// code starting at weight 1 and the tree updated after every symbol.
#pragma once

#include <array>
#include <cstdint>

#include "modules/lha/BitReader.h"

namespace lha {

constexpr int kSymbols = 314;  // 256 literals + match lengths 3..60
constexpr int kNodes = 2 * kSymbols - 1;
constexpr int kRoot = kNodes - 1;
constexpr uint16_t kMaxFrequency = 0x8000;

// The adaptive code: a tree kept ordered by frequency (a sibling-property tree), nodes
// indexed so that frequencies never decrease with the index. Leaves are stored as
// child values >= kNodes.
class AdaptiveHuffman {
 public:
  AdaptiveHuffman() {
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

  // The current code of `symbol` (most significant bit first) and its length, for
  // writing; the caller then calls Update as the decoder does.
  uint32_t Code(int symbol, int* length) const;
  // Counts one more `symbol` and reorders the tree.
  void Update(int symbol);

 private:
  void Rebuild();

  std::array<uint32_t, kNodes + 1> m_freq{};
  std::array<uint16_t, kNodes> m_child{};
  std::array<uint16_t, kNodes + kSymbols> m_parent{};
};

}  // namespace lha
