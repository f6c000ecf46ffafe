#include "modules/lha/HuffmanBuilder.h"

#include <algorithm>

namespace lha {
namespace {

// Plain Huffman lengths by the two-queue method over `n` symbols sorted by frequency.
void HuffmanLengths(const int* used, int n, const uint32_t* freq, uint8_t* len) {
  uint64_t weight[2 * kMaxHuffmanSymbols];
  int parent[2 * kMaxHuffmanSymbols];
  for (int i = 0; i < n; ++i) weight[i] = freq[used[i]];
  int leaf = 0, inner = n, next = n;
  auto takeSmallest = [&]() {
    if (leaf < n && (inner >= next || weight[leaf] <= weight[inner])) return leaf++;
    return inner++;
  };
  for (int k = 0; k + 1 < n; ++k) {
    int a = takeSmallest(), b = takeSmallest();
    weight[next] = weight[a] + weight[b];
    parent[a] = parent[b] = next;
    ++next;
  }
  // Depths top down: the root is the last node made, and every parent comes after its children.
  uint8_t depth[2 * kMaxHuffmanSymbols];
  depth[next - 1] = 0;
  for (int i = next - 1; i-- > 0;)
    depth[i] = static_cast<uint8_t>(std::min(depth[parent[i]] + 1, 255));
  for (int i = 0; i < n; ++i) len[used[i]] = depth[i];
}

}  // namespace

void BuildCodeLengths(const uint32_t* freq, int symbols, int limit, uint8_t* len) {
  std::fill(len, len + symbols, uint8_t{0});
  // By frequency, ties in symbol order: one key per symbol sorts without a merge buffer.
  int used[kMaxHuffmanSymbols];
  int n = 0;
  uint32_t most = 0;
  for (int s = 0; s < symbols; ++s)
    if (freq[s]) {
      used[n++] = s;
      most = std::max(most, freq[s]);
    }
  if (n < 2) return;
  if (most < (1u << 22)) {
    // Block counts fit beside a 10-bit symbol in one word, which sorts faster.
    uint32_t keys[kMaxHuffmanSymbols];
    for (int i = 0; i < n; ++i) keys[i] = freq[used[i]] << 10 | static_cast<uint32_t>(used[i]);
    std::sort(keys, keys + n);
    for (int i = 0; i < n; ++i) used[i] = static_cast<int>(keys[i] & 0x3FFu);
  } else {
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
  if (!clamped) return;  // a Huffman code fills its space exactly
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
