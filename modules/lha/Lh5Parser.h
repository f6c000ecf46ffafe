// Chooses the -lh5- tokens for one segment of the input: every match the chains offer is
// weighed by the bits it would cost, and the cheapest path through the segment wins. Each
// round prices a stretch by the statistics of the block it fell into in the parse before,
// the first round by those of a greedy parse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "modules/lha/MatchFinder.h"
#include "modules/lha/Token.h"

namespace lha {

struct ParseOptions {
  int maxDepth = 24;     // tree nodes visited per position
  int niceLength = 128;  // a match this long is taken without weighing the others
  int rounds = 2;
};

// Tokens for data[begin, end) through a finder over `data` that holds the positions before
// `begin` (a window of them, where there are so many); it is left holding those before
// `end`. Matches may reach back before `begin` but not past `end`. The tokens of the text
// just before, where given, price the first round.
std::vector<Token> ParseSegment(MatchFinder& finder, const uint8_t* data, size_t begin, size_t end,
                                const ParseOptions& options, const Token* before = nullptr,
                                size_t beforeCount = 0);

}  // namespace lha
