#include "modules/lha/Lh5Parser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "modules/lha/BlockWriter.h"

namespace lha {
namespace {

constexpr uint32_t kInfinite = std::numeric_limits<uint32_t>::max();
constexpr int kScale = 16;  // costs are in sixteenths of a bit
// Up to this length every end of a match is weighed, beyond it only the full length.
constexpr int kShortLength = 16;
constexpr size_t kPricingTokens = 4096;  // fewer tokens before a segment price it by guess

// The last round seldom leaves the path of the round before by far: within kNearBoundary
// of one of its token boundaries every match is weighed at every length, within kOffPath
// the longest match at its full length, deeper inside its long matches only the literal.
constexpr size_t kNearBoundary = 2;
constexpr size_t kOffPath = 12;
enum Weigh : uint8_t {
  kWeighAll,
  kWeighFull,  // the longest match only, at its full length
  kWeighLiteral,
};

// What each literal, match length and distance is expected to cost.
struct CostModel {
  uint32_t literal[256];
  uint32_t length[kMaxMatch + 1];
  uint32_t position[kPositionSymbols];  // including the distance's extra bits

  uint32_t Distance(uint32_t distanceMinus1) const {
    return position[PositionCode(distanceMinus1)];
  }

  static CostModel FromTokens(const Token* begin, const Token* end) {
    uint32_t c[kCodeSymbols] = {};
    uint32_t p[kPositionSymbols] = {};
    for (const Token* t = begin; t < end; ++t) {
      ++c[t->code];
      if (t->isMatch()) ++p[PositionCode(t->distance)];
    }
    uint64_t cTotal = static_cast<uint64_t>(end - begin), pTotal = 0;
    for (uint32_t f : p) pTotal += f;
    auto bits = [](uint32_t f, uint64_t total) {
      // Unseen symbols are priced as rare, not impossible: the next round may want them.
      double b = std::log2((static_cast<double>(total) + 1.0) / (f ? f : 0.4));
      return static_cast<uint32_t>(std::min(b, 18.0) * kScale);
    };
    CostModel m;
    for (int i = 0; i < 256; ++i) m.literal[i] = bits(c[i], cTotal);
    for (int l = kMinMatch; l <= kMaxMatch; ++l) m.length[l] = bits(c[l + 253], cTotal);
    for (int i = 0; i < kPositionSymbols; ++i)
      m.position[i] = bits(p[i], pTotal) + static_cast<uint32_t>(std::max(i - 1, 0) * kScale);
    return m;
  }
};

void FindAllMatches(MatchFinder& finder, size_t begin, size_t end, const ParseOptions& options,
                    MatchTable& t) {
  size_t n = end - begin;
  t.first.resize(n + 1);  // every entry is written below
  t.forced.assign(n, 0);
  size_t used = 0;
  // Room for the matches so far and the most one position can add; kept from call to call.
  auto makeRoom = [&t, &used](size_t room) {
    if (t.room >= room) return;
    auto more = std::make_unique_for_overwrite<Match[]>(room);
    std::copy(t.matches.get(), t.matches.get() + used, more.get());
    t.matches = std::move(more);
    t.room = room;
  };
  makeRoom(n + n / 2 + MatchFinder::kMaxFound);
  size_t i = begin;
  while (i < end) {
    size_t k = i - begin;
    t.first[k] = static_cast<uint32_t>(used);
    if (t.room < used + MatchFinder::kMaxFound) makeRoom(2 * t.room);
    int maxLength = static_cast<int>(std::min<size_t>(kMaxMatch, end - i));
    int found = finder.FindAndInsert(i, maxLength, t.matches.get() + used);
    used += static_cast<size_t>(found);
    if (found > 0 && t.matches[used - 1].length >= options.niceLength) {
      Match longest = t.matches[used - 1];
      used = t.first[k];
      t.matches[used++] = longest;
      t.forced[k] = 1;
      for (size_t j = i + 1; j < i + longest.length; ++j) {
        t.first[j - begin] = static_cast<uint32_t>(used);
        finder.Insert(j);
      }
      i += longest.length;
    } else {
      ++i;
    }
  }
  t.first[n] = static_cast<uint32_t>(used);
}

// A cost model for the positions up to `end` (relative to the segment).
struct ModelSpan {
  size_t end;
  CostModel model;
};

// A round before the last (`plan` null) only gathers statistics: the longest match, at its
// shortest and its full length, is enough. The last weighs where `plan` says.
template <bool kLast>
std::vector<Token> CheapestPath(const uint8_t* data, size_t begin, size_t end, const MatchTable& t,
                                const std::vector<ModelSpan>& spans, const uint8_t* plan,
                                std::vector<uint64_t>& node) {
  size_t n = end - begin;
  // One word per position: the price in the high half, the step that reached it in the
  // low half, so that keeping the cheaper of two is a branch-free minimum.
  node.assign(n + 1, uint64_t{kInfinite} << 32);
  node[0] = 0;
  // Plain pointers: the compiler then keeps them in registers across the stores below.
  uint64_t* price = node.data();
  const uint32_t* first = t.first.data();
  const Match* matches = t.matches.get();
  const uint8_t* forced = t.forced.data();
  const uint8_t* bytes = data + begin;
  auto relax = [price](size_t to, uint32_t cost, int length, int distance) {
    uint64_t v = uint64_t{cost} << 32 | static_cast<uint32_t>(length) << 16 |
                 static_cast<uint32_t>(distance);
    price[to] = std::min(price[to], v);
  };
  size_t i = 0;
  for (size_t span = 0; span < spans.size() && i < n; ++span) {
    const CostModel& model = spans[span].model;
    size_t spanEnd = span + 1 < spans.size() ? std::min(spans[span].end, n) : n;
    for (; i < spanEnd; ++i) {
      uint32_t base = static_cast<uint32_t>(price[i] >> 32);
      if (base == kInfinite) continue;
      const Match* m = matches + first[i];
      const Match* mEnd = matches + first[i + 1];
      if (forced[i]) {
        relax(i + m->length, base + model.length[m->length] + model.Distance(m->distance - 1u),
              m->length, m->distance);
        continue;
      }
      relax(i + 1, base + model.literal[bytes[i]], 1, 0);
      int shortest = kMinMatch;
      if (kLast) {
        auto weigh = static_cast<Weigh>(plan[i]);
        if (weigh == kWeighLiteral) continue;
        shortest = weigh == kWeighAll ? kShortLength : 0;
        if (weigh == kWeighFull && m < mEnd) m = mEnd - 1;
      } else if (m < mEnd) {
        m = mEnd - 1;
      }
      int previous = kMinMatch - 1;
      for (; m < mEnd; ++m) {
        uint32_t d = base + model.Distance(m->distance - 1u);
        // Ends inside a long match are reached as well from the positions that follow, so
        // beyond the short lengths only the full length is weighed here.
        int last = std::min<int>(m->length, shortest);
        for (int l = previous + 1; l <= last; ++l)
          relax(i + static_cast<size_t>(l), d + model.length[l], l, m->distance);
        if (m->length > last)
          relax(i + m->length, d + model.length[m->length], m->length, m->distance);
        previous = m->length;
      }
    }
  }
  // Back from the end: once to count the steps, once to write them in order.
  size_t count = 0;
  for (size_t pos = n; pos > 0; pos -= node[pos] >> 16 & 0xFFFF) ++count;
  std::vector<Token> tokens(count);
  for (size_t pos = n; pos > 0;) {
    int l = static_cast<int>(node[pos] >> 16 & 0xFFFF);
    tokens[--count] = l == 1 ? Token::Literal(data[begin + pos - 1])
                             : Token::Match(l, static_cast<int>(node[pos] & 0xFFFF));
    pos -= static_cast<size_t>(l);
  }
  return tokens;
}

// What the last round weighs at each position, from the tokens of the round before.
void WeighPlan(const std::vector<Token>& tokens, size_t n, std::vector<uint8_t>& plan) {
  plan.assign(n + 1, kWeighAll);
  size_t at = 0;
  for (const Token& t : tokens) {
    size_t length = t.isMatch() ? static_cast<size_t>(t.length()) : 1;
    for (size_t k = kNearBoundary + 1; k + kNearBoundary < length; ++k)
      plan[at + k] = std::min(k, length - k) <= kOffPath ? kWeighFull : kWeighLiteral;
    at += length;
  }
}

// The longest match wherever there is one: a cheap first parse whose statistics price the
// first weighed round.
std::vector<Token> GreedyPath(const uint8_t* data, size_t begin, size_t end, const MatchTable& t) {
  std::vector<Token> tokens;
  size_t n = end - begin;
  tokens.reserve(n / 2);
  for (size_t i = 0; i < n;) {
    if (t.first[i + 1] > t.first[i]) {
      const Match& m = t.matches[t.first[i + 1] - 1];
      tokens.push_back(Token::Match(m.length, m.distance));
      i += m.length;
    } else {
      tokens.push_back(Token::Literal(data[begin + i]));
      ++i;
    }
  }
  return tokens;
}

// Each stretch priced by the statistics of the block it falls into in `tokens`.
std::vector<ModelSpan> BlockSpans(const std::vector<Token>& tokens) {
  std::vector<ModelSpan> spans;
  size_t first = 0, position = 0;
  for (size_t count : ChooseBlockSizes(tokens)) {
    for (size_t k = first; k < first + count; ++k)
      position += tokens[k].isMatch() ? static_cast<size_t>(tokens[k].length()) : 1;
    spans.push_back(
        {position, CostModel::FromTokens(tokens.data() + first, tokens.data() + first + count)});
    first += count;
  }
  return spans;
}

}  // namespace

std::vector<Token> ParseSegment(MatchFinder& finder, const uint8_t* data, size_t begin, size_t end,
                                const ParseOptions& options, ParseScratch& scratch,
                                const Token* before, size_t beforeCount) {
  if (begin >= end) return {};
  size_t n = end - begin;
  const MatchTable& table = scratch.table;
  FindAllMatches(finder, begin, end, options, scratch.table);
  // A cheap path: it prices the first round where no text before can, and tells the last
  // round where to weigh when that is the first.
  std::vector<Token> tokens = GreedyPath(data, begin, end, table);
  std::vector<ModelSpan> spans;
  int rounds = std::max(options.rounds, 1);
  if (beforeCount >= kPricingTokens) {
    // The text just before was parsed with care: its prices stand for a round.
    spans.push_back({n, CostModel::FromTokens(before, before + beforeCount)});
    rounds = std::max(rounds - 1, 1);
  } else {
    spans = BlockSpans(tokens);
  }
  for (int round = 0; round < rounds; ++round) {
    if (round > 0) spans = BlockSpans(tokens);
    bool last = round + 1 == rounds;
    if (last) WeighPlan(tokens, n, scratch.plan);
    tokens =
        last ? CheapestPath<true>(data, begin, end, table, spans, scratch.plan.data(), scratch.path)
             : CheapestPath<false>(data, begin, end, table, spans, nullptr, scratch.path);
  }
  return tokens;
}

}  // namespace lha
