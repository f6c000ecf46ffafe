#include "modules/lha/HuffmanBuilder.h"

#include <algorithm>

namespace lha {
namespace {

// Plain Huffman lengths by the two-queue method over `n` symbols sorted by frequency. Each
// queue ends in a weight no sum reaches, so that taking the lighter head needs no branch.
void HuffmanLengths(const int* used, int n, const uint32_t* freq, uint8_t* len) {
  constexpr uint64_t kHeavy = ~uint64_t{0};
  uint64_t leafWeight[kMaxHuffmanSymbols + 1], innerWeight[kMaxHuffmanSymbols];
  int parent[2 * kMaxHuffmanSymbols];  // leaves first, then the inner nodes as made
  for (int i = 0; i < n; ++i) leafWeight[i] = freq[used[i]];
  leafWeight[n] = kHeavy;
  innerWeight[0] = kHeavy;
  int leaf = 0, inner = 0;
  for (int k = 0; k + 1 < n; ++k) {
    uint64_t sum = 0;
    int child[2];
    for (int& c : child) {
      bool isLeaf = leafWeight[leaf] <= innerWeight[inner];
      c = isLeaf ? leaf : n + inner;
      sum += isLeaf ? leafWeight[leaf] : innerWeight[inner];
      leaf += isLeaf;
      inner += !isLeaf;
    }
    innerWeight[k] = sum;
    innerWeight[k + 1] = kHeavy;
    parent[child[0]] = parent[child[1]] = n + k;
  }
  // Depths top down: the root is the last node made, and every parent comes after its
  // children.
  uint8_t depth[2 * kMaxHuffmanSymbols];
  int root = 2 * n - 2;
  depth[root] = 0;
  for (int i = root; i-- > 0;) depth[i] = static_cast<uint8_t>(std::min(depth[parent[i]] + 1, 255));
  for (int i = 0; i < n; ++i) len[used[i]] = depth[i];
}

}  // namespace

int BuildCodeLengths(const uint32_t* freq, int symbols, int limit, uint8_t* len) {
  std::fill(len, len + symbols, uint8_t{0});
  // Used symbols by frequency, ties in symbol order.
  int used[kMaxHuffmanSymbols];
  int n = 0;
  uint32_t most = 0;
  for (int s = 0; s < symbols; ++s) {  // without a branch: the used symbols are scattered
    used[n] = s;
    n += freq[s] != 0;
    most = std::max(most, freq[s]);
  }
  if (n < 2) return n;
  if (n > 32 && most < (1u << 16)) {
    // A big table of a block's counts: two stable passes over the bytes of the count, low
    // byte first, keep the symbol order among equal counts without comparing.
    int other[kMaxHuffmanSymbols];
    int start[2][257] = {};
    for (int i = 0; i < n; ++i) {
      ++start[0][(freq[used[i]] & 0xFF) + 1];
      ++start[1][(freq[used[i]] >> 8) + 1];
    }
    int* from = used;
    int* to = other;
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1 && most < 256) break;
      int* at = start[pass];
      int top = pass == 0 ? static_cast<int>(std::min(most, 255u)) : static_cast<int>(most >> 8);
      for (int b = 0; b < top; ++b) at[b + 1] += at[b];
      int shift = 8 * pass;
      for (int i = 0; i < n; ++i) to[at[freq[from[i]] >> shift & 0xFF]++] = from[i];
      std::swap(from, to);
    }
    if (from != used) std::copy(from, from + n, used);
  } else {
    // By frequency, ties in symbol order: one key per symbol sorts without a merge buffer.
    uint64_t keys[kMaxHuffmanSymbols];
    for (int i = 0; i < n; ++i)
      keys[i] = uint64_t{freq[used[i]]} << 32 | static_cast<uint32_t>(used[i]);
    std::sort(keys, keys + n);
    for (int i = 0; i < n; ++i) used[i] = static_cast<int>(keys[i] & 0xFFFFFFFFu);
  }
  HuffmanLengths(used, n, freq, len);

  // Clamp to the limit, then lengthen the longest codes below it until the lengths fit
  // the code space, then shorten the longest ones while room is left.
  const uint64_t space = uint64_t{1} << limit;
  uint64_t kraft = 0;
  bool clamped = false;
  for (int i = 0; i < n; ++i) {
    int s = used[i];
    if (len[s] > limit) {
      len[s] = static_cast<uint8_t>(limit);
      clamped = true;
    }
    kraft += uint64_t{1} << (limit - len[s]);
  }
  if (!clamped) return n;  // a Huffman code fills its space exactly
  // Lengthening the longest code below the limit costs the least space per step.
  while (kraft > space) {
    int best = -1;
    for (int i = 0; i < n; ++i) {
      int s = used[i];
      if (len[s] < limit && (best < 0 || len[s] > len[best])) best = s;
    }
    kraft -= uint64_t{1} << (limit - len[best] - 1);
    ++len[best];
  }
  while (kraft < space) {
    int best = -1;
    for (int i = 0; i < n; ++i) {
      int s = used[i];
      if (len[s] > 1 && (uint64_t{1} << (limit - len[s])) <= space - kraft &&
          (best < 0 || len[s] > len[best]))
        best = s;
    }
    if (best < 0) break;
    kraft += uint64_t{1} << (limit - len[best]);
    --len[best];
  }
  return n;
}

std::vector<uint8_t> BuildCodeLengths(const uint32_t* freq, int symbols, int limit) {
  std::vector<uint8_t> len(symbols, 0);
  BuildCodeLengths(freq, symbols, limit, len.data());
  return len;
}

std::vector<uint16_t> MakeCanonicalCodes(const uint8_t* lengths, int symbols) {
  uint16_t count[18] = {};
  for (int s = 0; s < symbols; ++s) ++count[lengths[s]];
  count[0] = 0;
  uint16_t next[18] = {};
  uint32_t code = 0;
  for (int l = 1; l <= 16; ++l) {
    next[l] = static_cast<uint16_t>(code);
    code = (code + count[l]) << 1;
  }
  std::vector<uint16_t> codes(symbols, 0);
  for (int s = 0; s < symbols; ++s)
    if (lengths[s]) codes[s] = next[lengths[s]]++;
  return codes;
}

}  // namespace lha
