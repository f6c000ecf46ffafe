#include "modules/lha/MatchFinder.h"

#include <algorithm>
#include <cstring>

#include "modules/lha/Token.h"

namespace lha {

namespace {
constexpr size_t kSlots = kLh5Window;  // a slot is reused a full window later

// The length of the common start of `a` and `b` from `from` (they agree before it) up to
// `limit`. With `kRoomy`, eight bytes past `limit` may be read: the loop then needs no
// count of its steps worked out first.
template <bool kRoomy>
inline __attribute__((always_inline)) int CommonLength(const uint8_t* a, const uint8_t* b, int from,
                                                       int limit) {
  int n = from;
  if (kRoomy) {
    for (;;) {
      uint64_t x, y;
      std::memcpy(&x, a + n, 8);
      std::memcpy(&y, b + n, 8);
      if (x != y) return std::min(n + (__builtin_ctzll(x ^ y) >> 3), limit);
      n += 8;
      if (n >= limit) return limit;
    }
  }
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

MatchFinder::MatchFinder(const uint8_t* data, size_t size, int maxDepth)
    : m_data(data),
      m_size(size),
      m_maxDepth(std::max(maxDepth, 1)),
      m_root(size_t{1} << kHashBits, kNone),
      m_children(2 * kSlots, kNone) {}

uint32_t MatchFinder::Hash(size_t pos) const {
  uint32_t v = static_cast<uint32_t>(m_data[pos]) << 16 | m_data[pos + 1] << 8 | m_data[pos + 2];
  return (v * 2654435761u) >> (32 - kHashBits);
}

// The new position becomes the root; the old tree is split on the way down into the nodes
// ordered before it (hung on its smaller side) and after it (its larger side). What is
// known to match on each side bounds the comparisons below it.
template <bool kCollect, bool kRoomy>
__attribute__((always_inline)) inline int MatchFinder::WalkTree(size_t pos, int limit, Match* out) {
  uint32_t h = Hash(pos);
  uint32_t cand = m_root[h];
  m_root[h] = static_cast<uint32_t>(pos);
  // Nodes ordered before the new one hang on its smaller side, the others on its larger
  // side. The direction is as good as random, so it picks values, not a branch.
  uint32_t* smaller = &m_children[2 * (pos % kSlots)];
  uint32_t* larger = smaller + 1;
  int smallerLength = 0, largerLength = 0;
  int best = kMinMatch - 1;
  int found = 0;
  int lastCode = -1;  // position code of the last match written
  const uint8_t* data = m_data;
  uint32_t* children = m_children.data();
  const uint8_t* cur = data + pos;
  // A missing child reads as a position a window away: kNone wraps to a far distance.
  for (int depth = m_maxDepth; depth > 0; --depth) {
    size_t distance = pos - cand;
    if (distance >= kSlots) break;
    uint32_t* node = children + 2 * (cand % kSlots);
    const uint8_t* c = data + cand;
    int len = CommonLength<kRoomy>(c, cur, std::min(smallerLength, largerLength), limit);
    if (kCollect && len > best) {
      // A distance costs by its bit count alone, so a longer match of the same count makes
      // the shorter one worthless. Distances rise along the walk, and so do their codes.
      int code = PositionCode(static_cast<uint32_t>(distance - 1));
      found += code != lastCode;
      lastCode = code;
      out[found - 1] = {static_cast<uint16_t>(len), static_cast<uint16_t>(distance)};
      best = len;
    }
    if (len >= limit) {
      // Equal as far as we look: the candidate's subtrees become ours, and it leaves.
      *smaller = node[0];
      *larger = node[1];
      return found;
    }
    bool before = c[len] < cur[len];
    *(before ? smaller : larger) = cand;
    uint32_t* next = node + before;  // its larger child if before, else its smaller one
    smaller = before ? next : smaller;
    larger = before ? larger : next;
    smallerLength = before ? len : smallerLength;
    largerLength = before ? largerLength : len;
    cand = *next;
  }
  *smaller = kNone;
  *larger = kNone;
  return found;
}

// The tree always compares as far as the data goes, so that its order stays the same for
// every position. Away from the end the comparison may read past its limit.
template <bool kCollect>
__attribute__((always_inline)) inline int MatchFinder::Walk(size_t pos, int limit, Match* out) {
  if (pos + kMaxMatch + 8 <= m_size) return WalkTree<kCollect, true>(pos, limit, out);
  return WalkTree<kCollect, false>(pos, limit, out);
}

int MatchFinder::Limit(size_t pos) const {
  return static_cast<int>(std::min<size_t>(kMaxMatch, m_size - pos));
}

void MatchFinder::Insert(size_t pos) {
  if (pos + kMinMatch > m_size) return;
  Walk<false>(pos, Limit(pos), nullptr);
}

int MatchFinder::FindAndInsert(size_t pos, int maxLength, Match* out) {
  if (pos + kMinMatch > m_size) return 0;
  // Matches are cut to what the caller may use.
  int limit = Limit(pos);
  int found = Walk<true>(pos, limit, out);
  if (maxLength >= limit) return found;
  for (int i = 0; i < found; ++i) {
    if (out[i].length >= maxLength) {
      if (maxLength < kMinMatch) return i;
      out[i].length = static_cast<uint16_t>(maxLength);
      return i + 1;
    }
  }
  return found;
}

}  // namespace lha
