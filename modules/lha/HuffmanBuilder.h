// Code lengths and codes for the block coder. Every code with two or more symbols is
// complete (its lengths fill the code space exactly), as the classic decoders require.
#pragma once

#include <cstdint>
#include <vector>

namespace lha {

constexpr int kMaxHuffmanSymbols = 512;

// Lengths (at most `limit` bits) for the given frequencies of at most kMaxHuffmanSymbols
// symbols; unused symbols get 0. With fewer than two used symbols, the used one (if any)
// gets length 0 too: the caller writes such a table in its single-symbol form.
std::vector<uint8_t> BuildCodeLengths(const uint32_t* freq, int symbols, int limit);
// The same into `len` (room for `symbols`), without allocating: for pricing many blocks.
// Returns the number of symbols used.
int BuildCodeLengths(const uint32_t* freq, int symbols, int limit, uint8_t* len);
// Canonical codes for lengths: ordered by length, then by symbol.
std::vector<uint16_t> MakeCanonicalCodes(const uint8_t* lengths, int symbols);

}  // namespace lha
