// One step of an LZ parse: a literal byte or a match of 3..256 bytes at distance 1..8192.
#pragma once

#include <cstdint>

namespace lha {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;
constexpr int kLh5Window = 8192;
constexpr int kCodeSymbols = 510;     // literals, then match lengths
constexpr int kPositionSymbols = 14;  // bit counts of distance - 1, -lh5-

struct Token {
  uint16_t code;      // < 256: literal; else the match length code (length + 253)
  uint16_t distance;  // distance - 1 of a match
  static Token Literal(uint8_t b) { return {b, 0}; }
  static Token Match(int length, int distance) {
    return {static_cast<uint16_t>(length + 253), static_cast<uint16_t>(distance - 1)};
  }
  bool isMatch() const { return code >= 256; }
  int length() const { return code - 253; }
};

// The position code of distance - 1: its bit count.
inline int PositionCode(uint32_t v) {
  return v == 0 ? 0 : 32 - __builtin_clz(v);
}

}  // namespace lha
