// Hash chains over the -lh5- window: for a position, the matches of rising length, each at
// the nearest distance that reaches it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lha {

struct Match {
  uint16_t length;
  uint16_t distance;
};

class MatchFinder {
 public:
  // The walk along a chain stops after `maxChain` candidates or at a match of `enough`.
  MatchFinder(const uint8_t* data, size_t size, int maxChain, int enough = 256);

  void Insert(size_t pos);
  // Inserts `pos` and appends its matches (at most `maxLength` long) to `out`; returns the
  // number appended.
  int FindAndInsert(size_t pos, int maxLength, std::vector<Match>& out);

 private:
  static constexpr int kHashBits = 16;
  uint32_t Hash(size_t pos) const;

  const uint8_t* m_data;
  size_t m_size;
  int m_maxChain;
  int m_enough;
  std::vector<int32_t> m_head;
  std::vector<int32_t> m_prev;
};

}  // namespace lha
