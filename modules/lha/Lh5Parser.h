// Chooses the -lh5- tokens for one segment of the input: the matches the tree finds are
// weighed by the bits they would cost, and the cheapest path through the segment wins. Each
// round prices a stretch by the statistics of the block it fell into in the parse before;
// the text just before, where there is enough of it, stands for the first round, else a
// greedy parse prices it. The rounds before the last weigh only each position's longest
// match; the last weighs every match near the path the round before (or the greedy parse)
// took.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "modules/lha/MatchFinder.h"
#include "modules/lha/Token.h"

namespace lha {

struct ParseOptions {
  int maxDepth = 24;     // tree nodes visited per position
  int niceLength = 128;  // a match this long is taken without weighing the others
  int rounds = 2;        // of weighing; where the text before prices the first, one fewer
};

// Every position's matches, found once and priced in each round.
struct MatchTable {
  std::vector<uint32_t> first;       // index into `matches` of each position's first match
  std::unique_ptr<Match[]> matches;  // written before read: left uninitialised
  size_t room = 0;
  std::vector<uint8_t> forced;  // the single stored match is taken outright
};

// The working memory of a parse, kept from one segment to the next: handed back to the
// system and fetched again for each, it costs a page fault a page.
struct ParseScratch {
  MatchTable table;
  std::vector<uint64_t> path;  // the cheapest way found to each position
  std::vector<uint8_t> plan;   // what the last round weighs where
};

// Tokens for data[begin, end) through a finder over `data` that holds the positions before
// `begin` (a window of them, where there are so many); it is left holding those before
// `end`. Matches may reach back before `begin` but not past `end`. The tokens of the text
// just before, where given, price the first round and take its place.
std::vector<Token> ParseSegment(MatchFinder& finder, const uint8_t* data, size_t begin, size_t end,
                                const ParseOptions& options, ParseScratch& scratch,
                                const Token* before = nullptr, size_t beforeCount = 0);

}  // namespace lha
