// The older and rarer members: the two LArc methods, the 512 KB block method, headers of
// the OS-9/68k archiver, and the MacBinary wrapper of the classic Mac OS archiver. Data is
// made by the test-side writers; the interop test checks those against a peer.
#include <gtest/gtest.h>

#include "modules/lha/Archive.h"
#include "modules/lha/Crc16.h"
#include "modules/lha/LarcDecoder.h"
#include "modules/lha/MacBinary.h"
#include "tests/lha/HostTestUtil.h"
#include "tests/lha/TestEncoders.h"

namespace {

using namespace lhatest;

lha::MemberHeader HeaderFor(const char* method, const std::vector<uint8_t>& data, size_t packed) {
  lha::MemberHeader h;
  h.methodId = method;
  h.method = lha::ParseMethod(method);
  h.packedSize = packed;
  h.originalSize = data.size();
  h.crc = lha::Crc16(data.data(), data.size());
  return h;
}

lha::Status DecodeInto(const lha::MemberHeader& h, const std::vector<uint8_t>& packed,
                       std::vector<uint8_t>& out) {
  out.clear();
  return lha::DecodeMemberData(h, packed.data(), [&](const uint8_t* p, size_t n) {
    out.insert(out.end(), p, p + n);
    return true;
  });
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<uint8_t> Repeat(uint8_t b, size_t n) {
  return std::vector<uint8_t>(n, b);
}

std::vector<uint8_t> Rising() {
  std::vector<uint8_t> v(256);
  for (int i = 0; i < 256; ++i) v[i] = static_cast<uint8_t>(i);
  return v;
}

std::vector<uint8_t> Encode(const std::string& method, const std::vector<uint8_t>& data) {
  if (method == "-lzs-") return EncodeLzsForTest(data);
  if (method == "-lz5-") return EncodeLz5ForTest(data);
  if (method == "-lhx-") return EncodeBlocksForTest(data, 19);
  return EncodeBlocksForTest(data, 13);
}

// Data that reaches into each window's first contents (runs of one value, the rising and
// falling values, zeros, blanks), repeats near the window's edge, and does not repeat.
TEST(OldMethods, RoundTripThroughTheTestWriters) {
  auto unit = RandomData(2000, 41);
  auto far = RandomData(100000, 42);
  struct Case {
    const char* name;
    std::vector<uint8_t> data;
    std::vector<const char*> methods;
  };
  const std::vector<Case> cases = {
      {"one byte", {'x'}, {"-lzs-", "-lz5-", "-lhx-"}},
      {"first window contents",
       Join({Repeat(' ', 40), Repeat('A', 20), Rising(), Repeat(0, 30), Repeat(0xFE, 13),
             TextData(3000, 1)}),
       {"-lzs-", "-lz5-"}},
      {"text", TextData(60000, 2), {"-lzs-", "-lz5-", "-lhx-", "-lh5-"}},
      {"random", RandomData(20000, 3), {"-lzs-", "-lz5-", "-lhx-"}},
      {"repeat at 2047 and 4095",
       Join({unit, RandomData(47, 4), unit, RandomData(2095, 5), unit}),
       {"-lzs-", "-lz5-"}},
      {"repeat 400 KB back", Join({far, TextData(300000, 6), far}), {"-lhx-"}},
  };
  for (const auto& c : cases) {
    for (const char* method : c.methods) {
      auto packed = Encode(method, c.data);
      std::vector<uint8_t> out;
      EXPECT_EQ(DecodeInto(HeaderFor(method, c.data, packed.size()), packed, out), lha::Status::Ok)
          << c.name << " " << method;
      EXPECT_TRUE(out == c.data) << c.name << " " << method;
    }
  }
  // The far repeat is what the large window is for.
  auto data = Join({far, TextData(300000, 6), far});
  EXPECT_LT(EncodeBlocksForTest(data, 19).size(), EncodeBlocksForTest(data, 16).size() * 9 / 10);
}

TEST(OldMethods, HandWrittenLarcStreamsReachTheFirstWindowContents) {
  for (const auto& c : LarcHandStreams()) {
    std::vector<uint8_t> out;
    EXPECT_EQ(DecodeInto(HeaderFor(c.method, c.expected, c.packed.size()), c.packed, out),
              lha::Status::Ok)
        << c.what;
    EXPECT_TRUE(out == c.expected) << c.what << ": got " << out.size() << " bytes";
  }
}

// Cut and corrupted streams, and a declared size far beyond what the stream holds, end in
// an error without reading past the input or writing past the declared size.
TEST(OldMethods, HostileStreamsStopWithinTheirBounds) {
  auto data = TextData(30000, 7);
  for (const char* method : {"-lzs-", "-lz5-", "-lhx-"}) {
    auto packed = Encode(method, data);
    std::vector<uint8_t> out;
    // A copy of the cut stream on the heap of exactly its size, so the sanitizers see an
    // overread.
    std::vector<uint8_t> cut(packed.begin(), packed.begin() + packed.size() / 2);
    EXPECT_EQ(DecodeInto(HeaderFor(method, data, cut.size()), cut, out), lha::Status::BadData)
        << method;
    EXPECT_LE(out.size(), data.size());

    auto flipped = packed;
    for (size_t i = 7; i < flipped.size(); i += 97) flipped[i] ^= 0x5A;
    EXPECT_NE(DecodeInto(HeaderFor(method, data, flipped.size()), flipped, out), lha::Status::Ok)
        << method;
    EXPECT_LE(out.size(), data.size()) << method;

    for (uint32_t seed = 1; seed <= 20; ++seed) {
      auto noise = RandomData(64 + seed * 13, seed);
      lha::MemberHeader h = HeaderFor(method, {}, noise.size());
      h.originalSize = 0xFFFFFFFFu;
      h.crc.reset();
      size_t produced = 0;
      lha::Status s = lha::DecodeMemberData(h, noise.data(), [&](const uint8_t*, size_t n) {
        produced += n;
        return true;
      });
      EXPECT_NE(s, lha::Status::Ok) << method << " " << seed;
      // At most 18 bytes for each input bit (LArc) or a few megabytes (block codes).
      EXPECT_LT(produced, size_t{1} << 23) << method << " " << seed;
    }
  }
}

std::vector<uint8_t> Padded(std::vector<uint8_t> v) {
  v.resize((v.size() + 127) / 128 * 128, 0);
  return v;
}

// The wrapper is taken off only when it is plainly one; each case breaks one condition.
TEST(OldMethods, MacBinaryWrapperIsStrippedOnlyWhenItFits) {
  const int64_t stamp = 1700000000;
  auto fork = TextData(300, 8);
  auto wrapped = [&](std::vector<uint8_t> header) { return Join({header, Padded(fork)}); };
  auto good = MacBinaryHeader("read me", 300, stamp);
  auto with = [&](size_t at, uint8_t v) {
    auto h = good;
    h[at] = v;
    return h;
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> member;
    char os;
    bool strip;
  };
  const std::vector<Case> cases = {
      {"the archiver's wrapper", wrapped(good), 'm', true},
      {"twelve hours off (local time)", wrapped(MacBinaryHeader("read me", 300, stamp + 43200)),
       'm', true},
      {"not the Mac OS archiver", wrapped(good), 'M', false},
      {"a day off", wrapped(MacBinaryHeader("read me", 300, stamp - 86400)), 'm', false},
      {"another name", wrapped(MacBinaryHeader("read.me", 300, stamp)), 'm', false},
      {"version byte set", wrapped(with(0, 1)), 'm', false},
      {"a later version's field", wrapped(with(122, 129)), 'm', false},
      {"fork longer than the member", wrapped(MacBinaryHeader("read me", 400, stamp)), 'm', false},
      {"fork much shorter", wrapped(MacBinaryHeader("read me", 100, stamp)), 'm', false},
      {"no padding", Join({good, fork}), 'm', false},
      {"no data fork", Join({MacBinaryHeader("read me", 0, stamp), Repeat(0, 128)}), 'm', false},
  };
  for (const auto& c : cases) {
    lha::MemberHeader h = HeaderFor("-lh0-", c.member, c.member.size());
    h.name = "read me";
    h.osId = c.os;
    h.unixTime = stamp;
    // Fed in small pieces, as a decoder may deliver them.
    for (size_t piece : {size_t{1}, size_t{100}, c.member.size()}) {
      std::vector<uint8_t> out;
      auto sink = lha::DataForkSink(h, [&](const uint8_t* p, size_t n) {
        out.insert(out.end(), p, p + n);
        return true;
      });
      for (size_t i = 0; i < c.member.size(); i += piece)
        ASSERT_TRUE(sink(c.member.data() + i, std::min(piece, c.member.size() - i)));
      EXPECT_TRUE(out == (c.strip ? fork : c.member)) << c.name << ", pieces of " << piece;
    }
  }
}

lha::Status Read(std::vector<uint8_t> bytes, lha::Archive& a) {
  a.bytes = std::move(bytes);
  return lha::ReadMembers(a);
}

// The OS-9/68k archiver's level 2 size leaves out its own two bytes; only its headers
// are read that way, and one of its headers written correctly still reads.
TEST(OldMethods, Os9LevelTwoHeadersRead) {
  struct Case {
    char os;
    bool shortSize;
    bool reads;
  };
  const Case cases[] = {{'K', true, true}, {'K', false, true}, {'U', true, false}};
  for (const auto& c : cases) {
    auto one = Stored("first.txt", TextData(500, 9), 2);
    auto two = Stored("second.txt", TextData(700, 10), 2);
    for (auto* m : {&one, &two}) {
      m->osId = c.os;
      m->sizeLeavesOutItself = c.shortSize;
    }
    lha::Archive a;
    lha::Status s = Read(CraftArchive({one, two}), a);
    if (!c.reads) {
      EXPECT_NE(s, lha::Status::Ok) << c.os;
      continue;
    }
    ASSERT_EQ(s, lha::Status::Ok) << c.os << c.shortSize;
    ASSERT_EQ(a.members.size(), 2u);
    EXPECT_FALSE(a.damage);
    EXPECT_EQ(a.members[1].name, "second.txt");
    std::vector<uint8_t> out;
    EXPECT_EQ(lha::DecodeMember(a, a.members[1],
                                [&](const uint8_t* p, size_t n) {
                                  out.insert(out.end(), p, p + n);
                                  return true;
                                }),
              lha::Status::Ok);
    EXPECT_TRUE(out == two.data);
  }
}

// The Amiga archivers put a comment after a zero byte in the name field of levels 0 and 1.
TEST(OldMethods, AmigaCommentsAreNoPartOfTheName) {
  for (int level : {0, 1}) {
    lha::Archive a;
    std::string field = "dir\\file.txt" + std::string(1, '\0') + "said: a\\b";
    ASSERT_EQ(Read(CraftArchive({Stored(field, {'x'}, level)}), a), lha::Status::Ok);
    ASSERT_EQ(a.members.size(), 1u);
    EXPECT_EQ(a.members[0].name, "file.txt") << level;
    EXPECT_EQ(a.members[0].directories, std::vector<std::string>{"dir"}) << level;
  }
}

// An empty member whose path ends in a separator is a directory, as the Amiga archivers
// store them; a double-byte character ending in 0x5C is no separator.
TEST(OldMethods, EmptyMembersEndingInASeparatorAreDirectories) {
  struct Case {
    std::string path;
    std::vector<uint8_t> data;
    bool directory;
  };
  const std::vector<Case> cases = {
      {"EmptyDir/", {}, true},
      {"a\\EmptyDir\\", {}, true},
      {"NotEmpty/", {'x'}, false},
      {"\x95\x5C", {}, false},  // one double-byte character
  };
  for (int level : {0, 1}) {
    for (const auto& c : cases) {
      lha::Archive a;
      ASSERT_EQ(Read(CraftArchive({Stored(c.path, c.data, level)}), a), lha::Status::Ok);
      ASSERT_EQ(a.members.size(), 1u);
      EXPECT_EQ(a.members[0].isDirectory(), c.directory) << c.path << " level " << level;
    }
  }
}

// A self-extracting archive: the members follow a program of up to 64 KB.
TEST(OldMethods, ArchivesAfterAProgramAreFound) {
  auto archive = CraftArchive({Stored("one.txt", TextData(300, 12)), Stored("two.txt", {'x'})});
  struct Case {
    size_t program;
    bool found;
  };
  for (const Case& c : {Case{0, true}, Case{3000, true}, Case{65000, true}, Case{70000, false}}) {
    auto bytes = Join({{'M', 'Z'}, RandomData(c.program, 13), archive});
    if (c.program == 0) bytes = archive;
    size_t at = c.program ? c.program + 2 : 0;
    lha::Archive a;
    lha::Status s = Read(bytes, a);
    if (!c.found) {
      EXPECT_EQ(s, lha::Status::NotArchive) << c.program;
      continue;
    }
    ASSERT_EQ(s, lha::Status::Ok) << c.program;
    EXPECT_EQ(a.start, at);
    ASSERT_EQ(a.members.size(), 2u) << c.program;
    EXPECT_EQ(a.members[1].name, "two.txt");
    EXPECT_FALSE(a.damage);
  }
  lha::Archive a;
  EXPECT_EQ(Read(RandomData(100000, 14), a), lha::Status::NotArchive);
}

TEST(OldMethods, UnknownHeaderLevelIsNamedAndEndsTheMembers) {
  auto bytes = CraftArchive({Stored("one.txt", TextData(100, 11)), Stored("two.txt", {'x'})});
  size_t second = 2 + bytes[0] + 100;
  bytes[second + 20] = 7;  // the level byte; the checksum of a level 0/1 header is not read
  lha::Archive a;
  ASSERT_EQ(Read(bytes, a), lha::Status::Ok);
  EXPECT_EQ(a.members.size(), 1u);
  ASSERT_TRUE(a.damage);
  EXPECT_EQ(a.damage->status, lha::Status::UnknownHeader);
  EXPECT_EQ(a.damage->level, 7);
  bytes[20] = 9;
  EXPECT_EQ(Read(bytes, a), lha::Status::UnknownHeader);
}

}  // namespace
