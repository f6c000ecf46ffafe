#include "modules/lha/BlockWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "modules/lha/HuffmanBuilder.h"

namespace lha {
namespace {

constexpr int kLengthSymbols = 19;          // alphabet that codes the literal table's lengths
constexpr size_t kMaxBlockTokens = 0xFFFF;  // the block size field has 16 bits

struct Histogram {
  uint32_t code[kCodeSymbols] = {};
  uint32_t position[kPositionSymbols] = {};
  size_t tokens = 0;
  void Add(const Token& t) {
    ++code[t.code];
    if (t.isMatch()) ++position[PositionCode(t.distance)];
    ++tokens;
  }
  void Remove(const Token& t) {
    --code[t.code];
    if (t.isMatch()) --position[PositionCode(t.distance)];
    --tokens;
  }
  void Add(const Histogram& h) {
    for (int i = 0; i < kCodeSymbols; ++i) code[i] += h.code[i];
    for (int i = 0; i < kPositionSymbols; ++i) position[i] += h.position[i];
    tokens += h.tokens;
  }
  void Remove(const Histogram& h) {
    for (int i = 0; i < kCodeSymbols; ++i) code[i] -= h.code[i];
    for (int i = 0; i < kPositionSymbols; ++i) position[i] -= h.position[i];
    tokens -= h.tokens;
  }
};

// Counts bits instead of writing them, to price a block's tables.
struct BitCounter {
  uint64_t bits = 0;
  void Write(uint32_t, int n) { bits += static_cast<uint64_t>(n); }
};

// The number of symbols used; `only` is the last of them (0 when none is).
int UsedSymbols(const uint32_t* freq, int n, int* only) {
  int used = 0;
  *only = 0;
  for (int i = 0; i < n; ++i)
    if (freq[i]) {
      ++used;
      *only = i;
    }
  return used;
}

// The literal table's lengths as symbols of the 19-symbol alphabet: 0 = one zero,
// 1 = 3..18 zeros (4 bits), 2 = 20..531 zeros (9 bits), k + 2 = length k. `f(symbol,
// extra)` is called for each in turn; ZerosAsRuns for `k` zeros in a row.
template <typename F>
void ZerosAsRuns(int k, F&& f) {
  if (k <= 2) {
    for (int j = 0; j < k; ++j) f(0, 0);
  } else if (k <= 18) {
    f(1, k - 3);
  } else if (k == 19) {
    f(0, 0);
    f(1, 15);
  } else {
    f(2, k - 20);
  }
}

template <typename F>
void ForEachRunOfLengths(const uint8_t* len, int n, F&& f) {
  for (int i = 0; i < n;) {
    if (len[i] != 0) {
      f(len[i] + 2, 0);
      ++i;
      continue;
    }
    int k = 0;
    while (i + k < n && len[i + k] == 0) ++k;
    i += k;
    ZerosAsRuns(k, f);
  }
}

struct LengthRun {
  uint8_t symbol;
  uint16_t extra;
};
std::vector<LengthRun> RunsOfLengths(const uint8_t* len, int n) {
  std::vector<LengthRun> runs;
  runs.reserve(static_cast<size_t>(n));
  ForEachRunOfLengths(len, n, [&](int symbol, int extra) {
    runs.push_back({static_cast<uint8_t>(symbol), static_cast<uint16_t>(extra)});
  });
  return runs;
}

// Everything one block needs to be written.
struct BlockCodes {
  std::vector<uint8_t> codeLen, positionLen, runLen;
  std::vector<uint16_t> code, position, run;
  std::vector<LengthRun> runs;
  int codeCount = 0;  // literal table entries written (trailing zeros cut)
  int singleCode = -1, singlePosition = -1, singleRun = -1;
};

BlockCodes MakeCodes(const Histogram& h) {
  BlockCodes b;
  int only = 0;
  if (UsedSymbols(h.code, kCodeSymbols, &only) <= 1) {
    b.singleCode = only;
  } else {
    b.codeLen = BuildCodeLengths(h.code, kCodeSymbols, 16);
    b.code = MakeCanonicalCodes(b.codeLen.data(), kCodeSymbols);
    b.codeCount = kCodeSymbols;
    while (b.codeCount > 0 && b.codeLen[b.codeCount - 1] == 0) --b.codeCount;
    b.runs = RunsOfLengths(b.codeLen.data(), b.codeCount);
    uint32_t runFreq[kLengthSymbols] = {};
    for (const auto& r : b.runs) ++runFreq[r.symbol];
    if (UsedSymbols(runFreq, kLengthSymbols, &only) <= 1) {
      b.singleRun = only;
    } else {
      b.runLen = BuildCodeLengths(runFreq, kLengthSymbols, 16);
      b.run = MakeCanonicalCodes(b.runLen.data(), kLengthSymbols);
    }
  }
  if (UsedSymbols(h.position, kPositionSymbols, &only) <= 1) {
    b.singlePosition = only;
  } else {
    b.positionLen = BuildCodeLengths(h.position, kPositionSymbols, 16);
    b.position = MakeCanonicalCodes(b.positionLen.data(), kPositionSymbols);
  }
  return b;
}

// A small table's lengths: 3 bits each, longer ones as 7 plus a run of one bits. After
// index `skipAt` a 2-bit count of following zeros (at most 3).
template <typename Out>
void WriteSmallLengths(Out& out, const uint8_t* len, int n, int countBits, int skipAt) {
  while (n > 0 && len[n - 1] == 0) --n;
  out.Write(static_cast<uint32_t>(n), countBits);
  for (int i = 0; i < n;) {
    int k = len[i++];
    if (k <= 6)
      out.Write(static_cast<uint32_t>(k), 3);
    else
      out.Write((1u << (k - 3)) - 2, k - 3);
    if (i == skipAt) {
      int z = 0;
      while (z < 3 && i + z < n && len[i + z] == 0) ++z;
      out.Write(static_cast<uint32_t>(z), 2);
      i += z;
    }
  }
}

template <typename Out>
void WriteTables(Out& out, const BlockCodes& b, int positionBits) {
  if (b.singleCode >= 0) {
    out.Write(0, 5);
    out.Write(0, 5);
    out.Write(0, 9);
    out.Write(static_cast<uint32_t>(b.singleCode), 9);
  } else {
    if (b.singleRun >= 0) {
      out.Write(0, 5);
      out.Write(static_cast<uint32_t>(b.singleRun), 5);
    } else {
      WriteSmallLengths(out, b.runLen.data(), kLengthSymbols, 5, 3);
    }
    out.Write(static_cast<uint32_t>(b.codeCount), 9);
    for (const auto& r : b.runs) {
      if (b.singleRun < 0) out.Write(b.run[r.symbol], b.runLen[r.symbol]);
      if (r.symbol == 1) out.Write(r.extra, 4);
      if (r.symbol == 2) out.Write(r.extra, 9);
    }
  }
  if (b.singlePosition >= 0) {
    out.Write(0, positionBits);
    out.Write(static_cast<uint32_t>(b.singlePosition), positionBits);
  } else {
    WriteSmallLengths(out, b.positionLen.data(), kPositionSymbols, positionBits, -1);
  }
}

// Bits of a block coded with its own tables, extra distance bits left out (they do not
// depend on where blocks end): what WriteBlock writes, counted without building the codes
// or storing the runs.
uint64_t BlockBits(const Histogram& h) {
  BitCounter c;
  c.Write(0, 16);
  uint8_t len[kCodeSymbols];
  if (BuildCodeLengths(h.code, kCodeSymbols, 16, len) <= 1) {
    c.Write(0, 28);
  } else {
    // The runs as ForEachRunOfLengths makes them, from the places of the used symbols: the
    // gaps between them are the runs of zeros. No branch per symbol: they are scattered.
    int place[kCodeSymbols];
    int used = 0;
    for (int i = 0; i < kCodeSymbols; ++i) {
      place[used] = i;
      used += len[i] != 0;
    }
    uint32_t runFreq[kLengthSymbols] = {};
    uint64_t runExtra = 0;
    auto count = [&](int symbol, int) {
      ++runFreq[symbol];
      runExtra += symbol == 1 ? 4 : symbol == 2 ? 9 : 0;
    };
    for (int j = 0, next = 0; j < used; next = place[j++] + 1) {
      if (place[j] > next) ZerosAsRuns(place[j] - next, count);
      ++runFreq[len[place[j]] + 2];
    }
    c.bits += runExtra + 9;
    uint8_t runLen[kLengthSymbols];
    if (BuildCodeLengths(runFreq, kLengthSymbols, 16, runLen) <= 1) {
      c.Write(0, 10);
    } else {
      WriteSmallLengths(c, runLen, kLengthSymbols, 5, 3);
      for (int i = 0; i < kLengthSymbols; ++i) c.bits += uint64_t{runFreq[i]} * runLen[i];
    }
    for (int i = 0; i < kCodeSymbols; ++i) c.bits += uint64_t{h.code[i]} * len[i];
  }
  if (BuildCodeLengths(h.position, kPositionSymbols, 16, len) <= 1) {
    c.Write(0, 8);
  } else {
    WriteSmallLengths(c, len, kPositionSymbols, 4, -1);
    for (int i = 0; i < kPositionSymbols; ++i) c.bits += uint64_t{h.position[i]} * len[i];
  }
  return c.bits;
}

void WriteBlock(const Token* t, size_t count, const Histogram& h, BitWriter& out) {
  BlockCodes b = MakeCodes(h);
  out.Write(static_cast<uint32_t>(count), 16);
  WriteTables(out, b, 4);
  for (size_t i = 0; i < count; ++i) {
    const Token& k = t[i];
    if (b.singleCode < 0) out.Write(b.code[k.code], b.codeLen[k.code]);
    if (!k.isMatch()) continue;
    int p = PositionCode(k.distance);
    if (b.singlePosition < 0) out.Write(b.position[p], b.positionLen[p]);
    if (p > 1) out.Write(k.distance, p - 1);  // the bits below the leading one
  }
}

// The greedy merge of runs of `runTokens` tokens: `done(counts, bits)` for each block in
// turn.
template <typename F>
void MergeRuns(std::span<const Token> tokens, size_t runTokens, F&& done) {
  Histogram current;
  uint64_t currentBits = 0;
  for (size_t at = 0; at < tokens.size();) {
    size_t end = std::min(tokens.size(), at + runTokens);
    Histogram next;
    for (size_t i = at; i < end; ++i) next.Add(tokens[i]);
    at = end;
    if (current.tokens != 0) {
      if (current.tokens + next.tokens <= kMaxBlockTokens) {
        Histogram merged = current;
        merged.Add(next);
        uint64_t mergedBits = BlockBits(merged);
        if (mergedBits <= currentBits + BlockBits(next)) {
          current = merged;
          currentBits = mergedBits;
          continue;
        }
      }
      done(current, currentBits);
    }
    current = next;
    currentBits = BlockBits(current);
  }
  if (current.tokens) done(current, currentBits);
}

// Blocks being reshaped: where each starts, its counts and its bits.
class Blocks {
 public:
  struct Block {
    size_t start = 0;
    Histogram counts;
    uint64_t bits = 0;
  };

  // Those of the greedy merge.
  Blocks(std::span<const Token> tokens, size_t runTokens) : m_tokens(tokens) {
    size_t at = 0;
    MergeRuns(tokens, runTokens, [&](const Histogram& counts, uint64_t bits) {
      m_blocks.push_back({at, counts, bits});
      at += counts.tokens;
    });
  }

  // The shape of the blocks written: blocks split where that pays, then all ends moved.
  // Splitting on a finer grid or the new blocks again, and moving ends by finer steps,
  // would save a few more bytes for more time than they are worth.
  void Reshape() {
    Split(2048);
    MoveEnds(1024, 64);
  }

  std::vector<size_t> Sizes() const {
    std::vector<size_t> sizes;
    for (const Block& b : m_blocks) sizes.push_back(b.counts.tokens);
    return sizes;
  }

  // Each block end in turn: the two blocks it parts become one where that costs no more,
  // else it moves by `first` tokens, then by half as many and so on down to `last`, in
  // whichever direction saves bits, for as long as it does.
  void MoveEnds(size_t first, size_t last) {
    for (size_t i = 1; i < m_blocks.size(); ++i) {
      Block& a = m_blocks[i - 1];
      Block& b = m_blocks[i];
      if (a.counts.tokens + b.counts.tokens <= kMaxBlockTokens) {
        Histogram both = a.counts;
        both.Add(b.counts);
        uint64_t bits = BlockBits(both);
        if (bits <= a.bits + b.bits) {
          a.counts = both;
          a.bits = bits;
          m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(i));
          --i;
          continue;
        }
      }
      for (size_t step = first; step >= last; step /= 2)
        if (!Move(a, b, step, false)) Move(a, b, step, true);
    }
  }

  // Each block in two, at the best of every `grid` tokens (none nearer an end than
  // `grid / 2`), where the two cost fewer bits than the one.
  void Split(size_t grid) {
    std::vector<Block> blocks;
    blocks.reserve(2 * m_blocks.size());
    for (Block& whole : m_blocks) {
      size_t begin = whole.start, end = begin + whole.counts.tokens;
      Histogram head;
      uint64_t best = whole.bits, headBits = 0, tailBits = 0;
      size_t at = begin, bestAt = 0;
      for (size_t cut = begin + grid / 2; cut + grid / 2 <= end; cut += grid) {
        for (; at < cut; ++at) head.Add(m_tokens[at]);
        Histogram tail = whole.counts;
        tail.Remove(head);
        uint64_t h = BlockBits(head), t = BlockBits(tail);
        if (h + t < best) {
          best = h + t;
          bestAt = cut;
          headBits = h;
          tailBits = t;
        }
      }
      if (!bestAt) {
        blocks.push_back(whole);
        continue;
      }
      Block second;
      second.start = bestAt;
      for (size_t k = bestAt; k < end; ++k) second.counts.Add(m_tokens[k]);
      second.bits = tailBits;
      whole.counts.Remove(second.counts);
      whole.bits = headBits;
      blocks.push_back(whole);
      blocks.push_back(second);
    }
    m_blocks = std::move(blocks);
  }

 private:
  // Moves the end between `a` and `b` by `step` tokens at a time (later when `later`) while
  // that saves bits and leaves both blocks within their bounds; whether it moved.
  bool Move(Block& a, Block& b, size_t step, bool later) {
    bool moved = false;
    for (;;) {
      Block& from = later ? b : a;
      Block& to = later ? a : b;
      if (from.counts.tokens <= step || to.counts.tokens + step > kMaxBlockTokens) break;
      size_t begin = later ? b.start : b.start - step;
      for (size_t k = begin; k < begin + step; ++k) {
        from.counts.Remove(m_tokens[k]);
        to.counts.Add(m_tokens[k]);
      }
      uint64_t fromBits = BlockBits(from.counts), toBits = BlockBits(to.counts);
      if (fromBits + toBits >= a.bits + b.bits) {
        for (size_t k = begin; k < begin + step; ++k) {
          to.counts.Remove(m_tokens[k]);
          from.counts.Add(m_tokens[k]);
        }
        break;
      }
      from.bits = fromBits;
      to.bits = toBits;
      b.start = later ? b.start + step : b.start - step;
      moved = true;
    }
    return moved;
  }

  std::span<const Token> m_tokens;
  std::vector<Block> m_blocks;
};

}  // namespace

std::vector<size_t> ChooseBlockSizes(std::span<const Token> tokens, size_t runTokens) {
  std::vector<size_t> sizes;
  MergeRuns(tokens, runTokens,
            [&](const Histogram& counts, uint64_t) { sizes.push_back(counts.tokens); });
  return sizes;
}

std::vector<size_t> ShapeBlocks(std::span<const Token> tokens) {
  // The blocks written are shaped further than those that price the parse: worth its
  // time once, not in every round.
  Blocks blocks(tokens, size_t{2048});
  blocks.Reshape();
  return blocks.Sizes();
}

void WriteBlocks(std::span<const Token> tokens, const std::vector<size_t>& sizes, BitWriter& out) {
  size_t at = 0;
  for (size_t n : sizes) {
    Histogram h;
    for (size_t i = at; i < at + n; ++i) h.Add(tokens[i]);
    WriteBlock(tokens.data() + at, n, h, out);
    at += n;
  }
}

void WriteBlocks(std::span<const Token> tokens, BitWriter& out) {
  WriteBlocks(tokens, ShapeBlocks(tokens), out);
}

}  // namespace lha
