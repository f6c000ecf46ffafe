// Matches over the -lh5- window from a binary tree of the positions seen: each position of
// the window is a node, ordered by the bytes that follow it, so a walk from the root meets
// every longer match on its way. For a position it gives the matches of rising length, each
// at the nearest distance that reaches it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "modules/lha/Token.h"

namespace lha {

struct Match {
  uint16_t length;
  uint16_t distance;
};

class MatchFinder {
 public:
  // The walk stops after `maxDepth` nodes. Positions are indices into `data`, which holds
  // `size` bytes; matches may run to its end.
  MatchFinder(const uint8_t* data, size_t size, int maxDepth);

  // Puts `pos` into the tree without collecting its matches.
  void Insert(size_t pos);
  // At most one match a position code: a longer one of the same code replaces it.
  static constexpr int kMaxFound = kPositionSymbols;
  // Puts `pos` into the tree and writes its matches, cut to `maxLength`, to `out` (room for
  // kMaxFound); returns their number.
  int FindAndInsert(size_t pos, int maxLength, Match* out);

 private:
  static constexpr int kHashBits = 13;
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
  uint32_t Hash(size_t pos) const;
  int Limit(size_t pos) const;  // how far the tree compares at `pos`
  template <bool kCollect>
  int Walk(size_t pos, int limit, Match* out);
  template <bool kCollect, bool kRoomy>
  int WalkTree(size_t pos, int limit, Match* out);

  const uint8_t* m_data;
  size_t m_size;
  int m_maxDepth;
  std::vector<uint32_t> m_root;      // by hash of the first three bytes
  std::vector<uint32_t> m_children;  // two per window slot: smaller, larger
};

}  // namespace lha
