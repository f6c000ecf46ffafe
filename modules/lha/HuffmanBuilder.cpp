#include "modules/lha/HuffmanBuilder.h"

#include <algorithm>

namespace lha {
namespace {

// Plain Huffman lengths by the two-queue method over symbols sorted by frequency.
void HuffmanLengths(const std::vector<int>& used, const uint32_t* freq, std::vector<uint8_t>& len) {
  size_t n = used.size();
  std::vector<uint64_t> weight(2 * n);
  std::vector<int> parent(2 * n, -1);
  for (size_t i = 0; i < n; ++i) weight[i] = freq[used[i]];
  size_t leaf = 0, inner = n, next = n;
  auto takeSmallest = [&]() {
    if (leaf < n && (inner >= next || weight[leaf] <= weight[inner])) return leaf++;
    return inner++;
  };
  for (size_t k = 0; k + 1 < n; ++k) {
    size_t a = takeSmallest(), b = takeSmallest();
    weight[next] = weight[a] + weight[b];
    parent[a] = parent[b] = static_cast<int>(next);
    ++next;
  }
  std::vector<int> depth(2 * n, 0);
  for (size_t i = next - 1; i-- > 0;) depth[i] = depth[parent[i]] + 1;
  for (size_t i = 0; i < n; ++i) len[used[i]] = static_cast<uint8_t>(std::min(depth[i], 255));
}

}  // namespace

std::vector<uint8_t> BuildCodeLengths(const uint32_t* freq, int symbols, int limit) {
  std::vector<uint8_t> len(symbols, 0);
  // By frequency, ties in symbol order: one key per symbol sorts without a merge buffer.
  std::vector<uint64_t> keys;
  for (int s = 0; s < symbols; ++s)
    if (freq[s]) keys.push_back(uint64_t{freq[s]} << 32 | static_cast<uint32_t>(s));
  if (keys.size() < 2) return len;
  std::sort(keys.begin(), keys.end());
  std::vector<int> used(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) used[i] = static_cast<int>(keys[i] & 0xFFFFFFFFu);
  HuffmanLengths(used, freq, len);

  // Clamp to the limit, then lengthen the longest codes below it until the lengths fit
  // the code space, then shorten the longest ones while room is left.
  const uint64_t space = uint64_t{1} << limit;
  uint64_t kraft = 0;
  for (int s : used) {
    if (len[s] > limit) len[s] = static_cast<uint8_t>(limit);
    kraft += uint64_t{1} << (limit - len[s]);
  }
  // Lengthening the longest code below the limit costs the least space per step.
  while (kraft > space) {
    int best = -1;
    for (int s : used)
      if (len[s] < limit && (best < 0 || len[s] > len[best])) best = s;
    kraft -= uint64_t{1} << (limit - len[best] - 1);
    ++len[best];
  }
  while (kraft < space) {
    int best = -1;
    for (int s : used)
      if (len[s] > 1 && (uint64_t{1} << (limit - len[s])) <= space - kraft &&
          (best < 0 || len[s] > len[best]))
        best = s;
    if (best < 0) break;
    kraft += uint64_t{1} << (limit - len[best]);
    --len[best];
  }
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
