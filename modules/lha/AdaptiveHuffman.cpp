#include "modules/lha/AdaptiveHuffman.h"

namespace lha {

uint32_t AdaptiveHuffman::Code(int symbol, int* length) const {
  // Walking up from the leaf meets the last bit first: it becomes the lowest.
  uint32_t code = 0;
  int n = 0;
  for (int k = m_parent[symbol + kNodes]; k != kRoot; k = m_parent[k], ++n)
    code |= static_cast<uint32_t>(k - m_child[m_parent[k]]) << n;
  *length = n;
  return code;
}

// Halves every leaf's frequency and builds the tree again, so counts stay in 16 bits.
void AdaptiveHuffman::Rebuild() {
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

void AdaptiveHuffman::Update(int symbol) {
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

}  // namespace lha
