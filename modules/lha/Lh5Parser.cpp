#include "modules/lha/Lh5Parser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "modules/lha/MatchFinder.h"

namespace lha {
namespace {

constexpr uint32_t kInfinite = std::numeric_limits<uint32_t>::max();
constexpr int kScale = 16;  // costs are in sixteenths of a bit

// What each literal, match length and distance is expected to cost.
struct CostModel {
  uint32_t literal[256];
  uint32_t length[kMaxMatch + 1];
  uint32_t position[kPositionSymbols];  // including the distance's extra bits

  uint32_t Distance(uint32_t distanceMinus1) const {
    return position[PositionCode(distanceMinus1)];
  }

  // Before any statistics: literals near 8 bits, short matches cheaper than long ones.
  static CostModel Initial() {
    CostModel m;
    for (auto& c : m.literal) c = 8 * kScale + kScale / 2;
    for (int l = kMinMatch; l <= kMaxMatch; ++l)
      m.length[l] = static_cast<uint32_t>((3.5 + 1.2 * std::log2(l - 1.0)) * kScale);
    for (int p = 0; p < kPositionSymbols; ++p)
      m.position[p] = static_cast<uint32_t>((3.0 + std::max(p - 1, 0)) * kScale);
    return m;
  }

  static CostModel FromTokens(const std::vector<Token>& tokens) {
    uint32_t c[kCodeSymbols] = {};
    uint32_t p[kPositionSymbols] = {};
    for (const Token& t : tokens) {
      ++c[t.code];
      if (t.isMatch()) ++p[PositionCode(t.distance)];
    }
    uint64_t cTotal = tokens.size(), pTotal = 0;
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

// Every position's matches, found once and priced in each round.
struct MatchTable {
  std::vector<uint32_t> first;  // index into `matches` of each position's first match
  std::vector<Match> matches;
  std::vector<uint8_t> forced;  // the single stored match is taken outright
};

MatchTable FindAllMatches(const uint8_t* data, size_t begin, size_t end,
                          const ParseOptions& options) {
  size_t n = end - begin;
  MatchTable t;
  t.first.assign(n + 1, 0);
  t.forced.assign(n, 0);
  t.matches.reserve(n * 2);
  MatchFinder finder(data, end, options.maxChain);
  for (size_t p = begin > kLh5Window ? begin - kLh5Window : 0; p < begin; ++p) finder.Insert(p);
  size_t i = begin;
  while (i < end) {
    size_t k = i - begin;
    t.first[k] = static_cast<uint32_t>(t.matches.size());
    int maxLength = static_cast<int>(std::min<size_t>(kMaxMatch, end - i));
    int found = finder.FindAndInsert(i, maxLength, t.matches);
    if (found > 0 && t.matches.back().length >= options.niceLength) {
      Match longest = t.matches.back();
      t.matches.resize(t.first[k]);
      t.matches.push_back(longest);
      t.forced[k] = 1;
      for (size_t j = i + 1; j < i + longest.length; ++j) {
        t.first[j - begin] = static_cast<uint32_t>(t.matches.size());
        finder.Insert(j);
      }
      i += longest.length;
    } else {
      ++i;
    }
  }
  t.first[n] = static_cast<uint32_t>(t.matches.size());
  return t;
}

std::vector<Token> CheapestPath(const uint8_t* data, size_t begin, size_t end, const MatchTable& t,
                                const CostModel& model) {
  size_t n = end - begin;
  std::vector<uint32_t> price(n + 1, kInfinite);
  std::vector<uint16_t> stepLength(n + 1, 0);
  std::vector<uint16_t> stepDistance(n + 1, 0);
  price[0] = 0;
  auto relax = [&](size_t to, uint32_t cost, int length, int distance) {
    if (cost < price[to]) {
      price[to] = cost;
      stepLength[to] = static_cast<uint16_t>(length);
      stepDistance[to] = static_cast<uint16_t>(distance);
    }
  };
  for (size_t i = 0; i < n; ++i) {
    uint32_t base = price[i];
    if (base == kInfinite) continue;
    const Match* m = t.matches.data() + t.first[i];
    const Match* mEnd = t.matches.data() + t.first[i + 1];
    if (t.forced[i]) {
      relax(i + m->length, base + model.length[m->length] + model.Distance(m->distance - 1u),
            m->length, m->distance);
      continue;
    }
    relax(i + 1, base + model.literal[data[begin + i]], 1, 0);
    int previous = kMinMatch - 1;
    for (; m < mEnd; ++m) {
      uint32_t d = base + model.Distance(m->distance - 1u);
      for (int l = previous + 1; l <= m->length; ++l)
        relax(i + l, d + model.length[l], l, m->distance);
      previous = m->length;
    }
  }
  std::vector<Token> tokens;
  for (size_t pos = n; pos > 0;) {
    int l = stepLength[pos];
    if (l == 1)
      tokens.push_back(Token::Literal(data[begin + pos - 1]));
    else
      tokens.push_back(Token::Match(l, stepDistance[pos]));
    pos -= static_cast<size_t>(l);
  }
  std::reverse(tokens.begin(), tokens.end());
  return tokens;
}

}  // namespace

std::vector<Token> ParseSegment(const uint8_t* data, size_t begin, size_t end,
                                const ParseOptions& options) {
  if (begin >= end) return {};
  MatchTable table = FindAllMatches(data, begin, end, options);
  CostModel model = CostModel::Initial();
  std::vector<Token> tokens;
  for (int round = 0; round < std::max(options.rounds, 1); ++round) {
    if (round > 0) model = CostModel::FromTokens(tokens);
    tokens = CheapestPath(data, begin, end, table, model);
  }
  return tokens;
}

}  // namespace lha
