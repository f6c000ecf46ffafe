// The codec on buffers: checksums, code construction, and -lh5- round trips through the
// encoder and the decoder, including data shaped to hit the window and block limits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

#include "modules/lha/AdaptiveHuffman.h"
#include "modules/lha/Archive.h"
#include "modules/lha/BitReader.h"
#include "modules/lha/BitWriter.h"
#include "modules/lha/BlockWriter.h"
#include "modules/lha/Crc16.h"
#include "modules/lha/HuffmanBuilder.h"
#include "modules/lha/HuffmanDecoder.h"
#include "modules/lha/Lh5Encoder.h"
#include "modules/lha/MatchFinder.h"
#include "tests/lha/HostTestUtil.h"

namespace {

using lhatest::RandomData;
using lhatest::TextData;

TEST(Crc16, MatchesTheCheckValueAndTheBytewiseDefinition) {
  const char* check = "123456789";
  EXPECT_EQ(lha::Crc16(reinterpret_cast<const uint8_t*>(check), 9), 0xBB3D);
  auto data = RandomData(100, 3);
  for (size_t n = 0; n <= data.size(); n += 7) {
    uint16_t slow = 0;
    for (size_t i = 0; i < n; ++i) {
      slow ^= data[i];
      for (int k = 0; k < 8; ++k) slow = (slow & 1) ? (slow >> 1) ^ 0xA001 : slow >> 1;
    }
    EXPECT_EQ(lha::Crc16(data.data(), n), slow) << n;
  }
}

// Lengths must fill the code space exactly (the classic decoders reject anything else) and
// stay within the limit even for frequencies that would want longer codes.
TEST(HuffmanBuilder, CodesAreCompleteLimitedAndDecodable) {
  std::vector<std::vector<uint32_t>> cases;
  cases.push_back(std::vector<uint32_t>(510, 1));
  std::vector<uint32_t> fib(40);
  fib[0] = fib[1] = 1;
  for (size_t i = 2; i < fib.size(); ++i) fib[i] = fib[i - 1] + fib[i - 2];
  cases.push_back(fib);  // a plain Huffman code would need 39 bits
  cases.push_back({5, 0, 0, 9});
  std::vector<uint32_t> sparse(510, 0);
  sparse[3] = 1000000;
  sparse[300] = 1;
  sparse[509] = 2;
  cases.push_back(sparse);
  for (const auto& freq : cases) {
    int n = static_cast<int>(freq.size());
    auto len = lha::BuildCodeLengths(freq.data(), n, 16);
    uint64_t kraft = 0;
    for (int s = 0; s < n; ++s) {
      EXPECT_LE(len[s], 16);
      EXPECT_EQ(len[s] == 0, freq[s] == 0) << s;
      if (len[s]) kraft += uint64_t{1} << (16 - len[s]);
    }
    EXPECT_EQ(kraft, uint64_t{1} << 16);

    // Every used symbol written with its code decodes back to itself.
    auto codes = lha::MakeCanonicalCodes(len.data(), n);
    lha::HuffmanDecoder dec(8);
    ASSERT_TRUE(dec.Build(len.data(), n));
    for (int s = 0; s < n; ++s) {
      if (!len[s]) continue;
      uint8_t buf[8] = {};
      uint32_t v = static_cast<uint32_t>(codes[s]) << (32 - len[s]);
      for (int i = 0; i < 4; ++i) buf[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
      lha::BitReader in(buf, sizeof buf);
      EXPECT_EQ(dec.Decode(in), s);
    }
  }
}

TEST(HuffmanBuilder, FewerThanTwoSymbolsGetNoLengths) {
  uint32_t one[4] = {0, 7, 0, 0};
  auto len = lha::BuildCodeLengths(one, 4, 16);
  EXPECT_EQ(std::accumulate(len.begin(), len.end(), 0), 0);
}

TEST(HuffmanDecoder, RejectsOversubscribedLengths) {
  uint8_t len[3] = {1, 1, 1};
  lha::HuffmanDecoder dec(8);
  EXPECT_FALSE(dec.Build(len, 3));
}

std::vector<uint8_t> Decode(const std::vector<uint8_t>& packed, const std::vector<uint8_t>& data,
                            lha::Status* status) {
  lha::MemberHeader h;
  h.methodId = "-lh5-";
  h.method = lha::Method::Lh5;
  h.packedSize = packed.size();
  h.originalSize = data.size();
  h.crc = lha::Crc16(data.data(), data.size());
  std::vector<uint8_t> out;
  *status = lha::DecodeMemberData(h, packed.data(), [&](const uint8_t* p, size_t n) {
    out.insert(out.end(), p, p + n);
    return true;
  });
  return out;
}

// The tokens written as blocks decode to `expected`, with no complaint.
void ExpectBlocksDecode(const std::vector<lha::Token>& tokens,
                        const std::vector<uint8_t>& expected) {
  std::vector<uint8_t> packed;
  lha::BitWriter w(packed);
  lha::WriteBlocks(tokens, w);
  w.Flush();
  lha::Status s;
  EXPECT_TRUE(Decode(packed, expected, &s) == expected);
  EXPECT_EQ(s, lha::Status::Ok);
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A block of random bytes repeated at `distance`, so the only matches lie exactly there.
std::vector<uint8_t> RepeatAt(size_t distance, size_t blocks) {
  auto unit = RandomData(distance, static_cast<uint32_t>(distance));
  std::vector<uint8_t> out;
  for (size_t i = 0; i < blocks; ++i) out.insert(out.end(), unit.begin(), unit.end());
  return out;
}

struct RoundTrip {
  const char* name;
  std::vector<uint8_t> data;
  size_t segment;
  bool mustShrink;
};

TEST(Lh5, RoundTripsThroughEncoderAndDecoder) {
  std::vector<RoundTrip> cases = {
      {"one byte", {0x41}, 1 << 20, false},
      {"three equal bytes", {7, 7, 7}, 1 << 20, false},
      {"long run", std::vector<uint8_t>(300000, 0), 1 << 20, true},
      {"text", TextData(100000, 1), 1 << 20, true},
      {"random", RandomData(70000, 2), 1 << 20, false},
      {"text then random then text",
       Concat(Concat(TextData(30000, 3), RandomData(20000, 4)), TextData(30000, 3)), 1 << 20, true},
      {"distance 8191", RepeatAt(8191, 3), 1 << 20, true},
      {"distance 8192 (window edge)", RepeatAt(8192, 3), 1 << 20, false},
      {"distance 8193 (beyond window)", RepeatAt(8193, 3), 1 << 20, false},
      {"more tokens than one block holds", RandomData(150000, 5), 1 << 20, false},
      {"matches across segment ends", TextData(50000, 6), 4096, true},
      {"several batches", Concat(TextData(300000, 7), RepeatAt(8191, 40)), 4096, true},
  };
  for (const auto& c : cases) {
    lha::EncodeOptions o;
    o.segmentSize = c.segment;
    o.threads = 3;
    auto packed = lha::EncodeLh5(c.data.data(), c.data.size(), o);
    if (c.mustShrink) {
      EXPECT_LT(packed.size(), c.data.size() / 2) << c.name;
    }
    lha::Status s;
    auto back = Decode(packed, c.data, &s);
    EXPECT_EQ(s, lha::Status::Ok) << c.name;
    EXPECT_TRUE(back == c.data) << c.name;
    // The same archive on any machine: the work is cut the same way for any thread count.
    o.threads = 1;
    EXPECT_TRUE(lha::EncodeLh5(c.data.data(), c.data.size(), o) == packed) << c.name;
  }
}

TEST(MatchFinder, FindsRealMatchesAndTheLongestInTheWindow) {
  // Every match reported holds, lengths rise, and with the walk unbounded the longest is the
  // longest a search of the whole window finds.
  std::vector<std::pair<const char*, std::vector<uint8_t>>> inputs = {
      {"text", TextData(12000, 21)},
      {"random", RandomData(12000, 22)},
      {"runs", std::vector<uint8_t>(12000, 'z')},
      {"repeat at 8191", RepeatAt(8191, 2)},
      {"repeat at 8192", RepeatAt(8192, 2)},
      {"text and noise",
       Concat(TextData(6000, 23), Concat(RandomData(3000, 24), TextData(6000, 23)))},
  };
  for (const auto& [name, data] : inputs) {
    lha::MatchFinder finder(data.data(), data.size(), 1 << 20);
    lha::Match buffer[lha::MatchFinder::kMaxFound];
    for (size_t pos = 0; pos < data.size(); ++pos) {
      int maxLength = static_cast<int>(std::min<size_t>(lha::kMaxMatch, data.size() - pos));
      std::vector<lha::Match> found(buffer, buffer + finder.FindAndInsert(pos, maxLength, buffer));
      int longest = 0;
      for (size_t d = 1; d <= std::min<size_t>(pos, lha::kLh5Window - 1); ++d) {
        int n = 0;
        while (n < maxLength && data[pos - d + n] == data[pos + n]) ++n;
        longest = std::max(longest, n);
        if (longest == maxLength) break;
      }
      int previous = 0;
      for (const auto& m : found) {
        ASSERT_GT(m.length, previous) << name << " at " << pos;
        ASSERT_LT(m.distance, lha::kLh5Window) << name << " at " << pos;
        ASSERT_LE(m.distance, pos) << name << " at " << pos;
        ASSERT_TRUE(std::equal(data.begin() + pos, data.begin() + pos + m.length,
                               data.begin() + pos - m.distance))
            << name << " at " << pos;
        previous = m.length;
      }
      ASSERT_EQ(longest >= lha::kMinMatch ? longest : 0, previous) << name << " at " << pos;
    }
  }
}

TEST(Lh5, EmptyInputGivesEmptyStream) {
  EXPECT_TRUE(lha::EncodeLh5(nullptr, 0).empty());
}

TEST(Lh5, DamagedStreamsFailWithoutHanging) {
  auto data = TextData(50000, 9);
  auto packed = lha::EncodeLh5(data.data(), data.size());
  lha::Status s;

  auto truncated = std::vector<uint8_t>(packed.begin(), packed.begin() + packed.size() / 2);
  Decode(truncated, data, &s);
  EXPECT_EQ(s, lha::Status::BadData);

  auto flipped = packed;
  flipped[flipped.size() / 3] ^= 0x10;
  Decode(flipped, data, &s);
  EXPECT_NE(s, lha::Status::Ok);

  // A declared size far beyond what the stream holds: a few zero bytes must not expand
  // into gigabytes before the decoder notices the input is gone.
  lha::MemberHeader h;
  h.methodId = "-lh5-";
  h.method = lha::Method::Lh5;
  std::vector<uint8_t> zeros(16, 0);
  h.packedSize = zeros.size();
  h.originalSize = 0xFFFFFFFFu;
  size_t produced = 0;
  s = lha::DecodeMemberData(h, zeros.data(), [&](const uint8_t*, size_t n) {
    produced += n;
    return true;
  });
  EXPECT_EQ(s, lha::Status::BadData);
  EXPECT_LT(produced, size_t{1} << 22);
}

TEST(Lh5, BlocksWithoutMatchesDecode) {
  // Literals only, some of them rare enough for long codes: the position table has no
  // symbol, and what the block names in its place must not spoil the stream.
  std::vector<lha::Token> tokens;
  std::vector<uint8_t> expected;
  for (int k = 0; k < 12; ++k)
    for (int i = 0; i < (1 << k); ++i) {
      tokens.push_back(lha::Token::Literal(static_cast<uint8_t>('a' + k)));
      expected.push_back(static_cast<uint8_t>('a' + k));
    }
  ExpectBlocksDecode(tokens, expected);

  // Earlier builds named a symbol beyond the position table there: such archives stay
  // readable, and only a match that would need the position fails.
  auto block = [](int code) {
    std::vector<uint8_t> out;
    lha::BitWriter b(out);
    b.Write(3, 16);                   // three tokens
    b.Write(0, 5), b.Write(0, 5);     // no length table
    b.Write(0, 9), b.Write(code, 9);  // every token is `code`
    b.Write(0, 4), b.Write(15, 4);    // position "15" of 14
    b.Flush();
    return out;
  };
  std::vector<uint8_t> aaa = {'A', 'A', 'A'};
  lha::Status s;
  EXPECT_TRUE(Decode(block('A'), aaa, &s) == aaa);
  EXPECT_EQ(s, lha::Status::Ok);
  Decode(block(256), std::vector<uint8_t>(9, 'A'), &s);
  EXPECT_EQ(s, lha::Status::BadData);
}

// Literals drawn from `letters` letters starting at `first`.
void AddLiterals(std::vector<lha::Token>& tokens, size_t n, char first, int letters,
                 uint32_t seed) {
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    tokens.push_back(lha::Token::Literal(static_cast<uint8_t>(first + (seed >> 16) % letters)));
  }
}

TEST(Lh5, RefinedBlocksCoverTheTokensWithinTheBlockLimit) {
  struct Case {
    const char* name;
    std::vector<lha::Token> tokens;
  };
  std::vector<Case> cases(4);
  cases[0].name = "one token";
  AddLiterals(cases[0].tokens, 1, 'a', 1, 1);
  cases[1].name = "fewer than a run";
  AddLiterals(cases[1].tokens, 700, 'a', 16, 2);
  cases[2].name = "one kind, several blocks' worth";
  AddLiterals(cases[2].tokens, 200000, 'a', 16, 3);
  cases[3].name = "many changes";
  for (int k = 0; k < 40; ++k) AddLiterals(cases[3].tokens, 3000 + 517 * k, "aA0"[k % 3], 8, 4);
  for (const auto& c : cases) {
    auto sizes = lha::ShapeBlocks(c.tokens);
    size_t total = 0;
    for (size_t n : sizes) {
      EXPECT_GT(n, 0u) << c.name;
      EXPECT_LE(n, 0xFFFFu) << c.name;
      total += n;
    }
    EXPECT_EQ(total, c.tokens.size()) << c.name;
  }
}

TEST(Lh5, ABlockEndsNearASharpChangeOfStatistics) {
  // The change lies between the ends of 2,048-token runs; the refined end finds it.
  std::vector<lha::Token> tokens;
  AddLiterals(tokens, 30001, 'a', 16, 5);
  AddLiterals(tokens, 30000, 'A', 16, 6);
  auto sizes = lha::ShapeBlocks(tokens);
  size_t end = 0, nearest = 0;
  for (size_t n : sizes) {
    end += n;
    if (std::llabs(static_cast<long long>(end) - 30001) <
        std::llabs(static_cast<long long>(nearest) - 30001))
      nearest = end;
  }
  EXPECT_LE(std::llabs(static_cast<long long>(nearest) - 30001), 64) << nearest;
  EXPECT_LE(sizes.size(), 3u);

  // And the blocks written so decode.
  std::vector<uint8_t> expected;
  for (const auto& t : tokens) expected.push_back(static_cast<uint8_t>(t.code));
  ExpectBlocksDecode(tokens, expected);
}

TEST(Lh5, EncoderBeatsAGreedyParseOnText) {
  // A parse that weighs costs finds shorter output than the same finder taken greedily.
  auto data = TextData(200000, 11);
  lha::EncodeOptions weighed;
  lha::EncodeOptions greedy;
  greedy.parse.niceLength = 3;  // every match is taken outright
  auto a = lha::EncodeLh5(data.data(), data.size(), weighed);
  auto b = lha::EncodeLh5(data.data(), data.size(), greedy);
  EXPECT_LT(a.size(), b.size());
}

}  // namespace

namespace {

// A small -lh1- writer over the decoder's own adaptive code and an independently derived
// distance code, so that long inputs exercise the tree's updates and its rebuilds (every
// 32768 symbols or so).
std::vector<uint8_t> EncodeLh1ForTest(const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out;
  lha::BitWriter bits(out);
  lha::AdaptiveHuffman tree;
  // Upper six distance bits: 1, 3, 8, 12, 24, 16 codes of 3..8 bits, canonical.
  uint32_t upperCode[64];
  int upperLength[64];
  const int counts[] = {1, 3, 8, 12, 24, 16};
  uint32_t code = 0;
  for (int l = 3, s = 0; l <= 8; ++l, code <<= 1)
    for (int i = 0; i < counts[l - 3]; ++i, ++s, ++code) {
      upperCode[s] = code;
      upperLength[s] = l;
    }
  auto put = [&](int symbol) {
    int n;
    uint32_t c = tree.Code(symbol, &n);
    bits.Write(c, n);
    tree.Update(symbol);
  };
  std::vector<int> last(1 << 16, -1);
  for (size_t i = 0; i < data.size();) {
    int length = 0, distance = 0;
    if (i + 3 <= data.size()) {
      int key = data[i] << 8 ^ data[i + 1] << 4 ^ data[i + 2];
      int cand = last[key & 0xFFFF];
      if (cand >= 0 && i - cand <= 4096) {
        while (length < 60 && i + length < data.size() && data[cand + length] == data[i + length])
          ++length;
        distance = static_cast<int>(i - cand);
      }
      last[key & 0xFFFF] = static_cast<int>(i);
    }
    if (length >= 3) {
      put(256 + length - 3);
      uint32_t p = static_cast<uint32_t>(distance - 1);
      bits.Write(upperCode[p >> 6], upperLength[p >> 6]);
      bits.Write(p & 63, 6);
      i += static_cast<size_t>(length);
    } else {
      put(data[i]);
      ++i;
    }
  }
  bits.Flush();
  return out;
}

TEST(Lh1, DecodesTheAdaptiveCodeAcrossTreeRebuilds) {
  auto data = Concat(TextData(120000, 21), RandomData(30000, 22));
  auto packed = EncodeLh1ForTest(data);
  EXPECT_LT(packed.size(), data.size());
  lha::MemberHeader h;
  h.methodId = "-lh1-";
  h.method = lha::Method::Lh1;
  h.packedSize = packed.size();
  h.originalSize = data.size();
  h.crc = lha::Crc16(data.data(), data.size());
  std::vector<uint8_t> out;
  EXPECT_EQ(lha::DecodeMemberData(h, packed.data(),
                                  [&](const uint8_t* p, size_t n) {
                                    out.insert(out.end(), p, p + n);
                                    return true;
                                  }),
            lha::Status::Ok);
  EXPECT_TRUE(out == data);
}

// The same writer's stream in an archive, extracted by lhasa where it is installed: the
// adaptive code the writer borrows from the decoder is the one the peer reads.
TEST(Lh1, TheWritersStreamExtractsWithLhasa) {
  if (std::system("command -v lhasa >/dev/null 2>&1") != 0) GTEST_SKIP() << "lhasa not installed";
  auto data = Concat(TextData(120000, 23), RandomData(30000, 24));
  lhatest::CraftedMember m = lhatest::Stored("lh1.txt", data);
  m.method = "-lh1-";
  m.packed = EncodeLh1ForTest(data);
  lhatest::TempDir dir;
  lhatest::WriteBytes(dir / "lh1.lzh", lhatest::CraftArchive({m}));
  std::string cmd = "cd '" + dir.path() + "' && lhasa xfq lh1.lzh >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_TRUE(lhatest::ReadBytes(dir / "lh1.txt") == data);
}

}  // namespace
