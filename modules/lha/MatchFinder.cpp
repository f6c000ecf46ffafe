#include "modules/lha/MatchFinder.h"

#include <cstring>

#include "modules/lha/Token.h"

namespace lha {

MatchFinder::MatchFinder(const uint8_t* data, size_t size, int maxChain, int enough)
    : m_data(data),
      m_size(size),
      m_maxChain(maxChain),
      m_enough(enough),
      m_head(size_t{1} << kHashBits, -1),
      m_prev(kLh5Window, -1) {}

uint32_t MatchFinder::Hash(size_t pos) const {
  uint32_t v = static_cast<uint32_t>(m_data[pos]) << 16 | m_data[pos + 1] << 8 | m_data[pos + 2];
  return (v * 2654435761u) >> (32 - kHashBits);
}

void MatchFinder::Insert(size_t pos) {
  if (pos + kMinMatch > m_size) return;
  uint32_t h = Hash(pos);
  m_prev[pos & (kLh5Window - 1)] = m_head[h];
  m_head[h] = static_cast<int32_t>(pos);
}

namespace {
constexpr int kGoodLength = 32;

int MatchLength(const uint8_t* a, const uint8_t* b, int limit) {
  int n = 0;
  while (n + 8 <= limit) {
    uint64_t x, y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) return n + (__builtin_ctzll(x ^ y) >> 3);
    n += 8;
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}
}  // namespace

int MatchFinder::FindAndInsert(size_t pos, int maxLength, std::vector<Match>& out) {
  if (pos + kMinMatch > m_size || maxLength < kMinMatch) {
    Insert(pos);
    return 0;
  }
  uint32_t h = Hash(pos);
  int32_t cand = m_head[h];
  m_prev[pos & (kLh5Window - 1)] = cand;
  m_head[h] = static_cast<int32_t>(pos);

  const uint8_t* cur = m_data + pos;
  int best = kMinMatch - 1;
  int found = 0;
  for (int chain = m_maxChain; cand >= 0 && chain > 0; --chain) {
    size_t distance = pos - static_cast<size_t>(cand);
    // The slot of a candidate a full window back is already the current position's.
    if (distance >= static_cast<size_t>(kLh5Window)) break;
    const uint8_t* c = m_data + cand;
    if (c[best] == cur[best] && c[0] == cur[0]) {
      int len = MatchLength(c, cur, maxLength);
      if (len > best) {
        // Once a match is long, farther candidates rarely pay for the walk to them.
        if (best < kGoodLength && len >= kGoodLength) chain = chain / 4 + 1;
        best = len;
        out.push_back({static_cast<uint16_t>(len), static_cast<uint16_t>(distance)});
        ++found;
        if (len >= maxLength || len >= m_enough) break;
      }
    }
    cand = m_prev[cand & (kLh5Window - 1)];
  }
  return found;
}

}  // namespace lha
