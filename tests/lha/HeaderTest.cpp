// Member headers of every level, read from fixtures made by another archiver and from
// crafted archives that break one rule each.
#include <gtest/gtest.h>

#include "modules/lha/Archive.h"
#include "modules/lha/Crc16.h"
#include "modules/lha/HeaderParser.h"
#include "tests/lha/HostTestUtil.h"

namespace {

using lhatest::CraftArchive;
using lhatest::CraftedMember;
using lhatest::Fixture;
using lhatest::ReadBytes;
using lhatest::Stored;

lha::Status Read(std::vector<uint8_t> bytes, lha::Archive& a) {
  a.bytes = std::move(bytes);
  return lha::ReadMembers(a);
}

TEST(Headers, FixturesOfEveryLevelGiveTheSameMembers) {
  struct Case {
    const char* file;
    int level;
    const char* method;
  };
  const Case cases[] = {{"lh0-l0.lzh", 0, "-lh0-"},
                        {"lh5-l1.lzh", 1, "-lh5-"},
                        {"lh5-l2.lzh", 2, "-lh5-"},
                        {"lh6-l2.lzh", 2, "-lh6-"},
                        {"lh7-l0.lzh", 0, "-lh7-"}};
  for (const auto& c : cases) {
    lha::Archive a;
    ASSERT_EQ(Read(ReadBytes(Fixture(c.file)), a), lha::Status::Ok) << c.file;
    ASSERT_EQ(a.members.size(), 7u) << c.file;
    const auto& text = a.members[0];
    EXPECT_EQ(text.name, "text.txt");
    EXPECT_EQ(text.level, c.level);
    EXPECT_EQ(text.methodId, c.method);
    EXPECT_EQ(text.originalSize, 5350u);
    EXPECT_EQ(text.crc, 0x8CFE);
    EXPECT_EQ(a.members[1].originalSize, 0u);  // the empty member
    // docs/ and docs/sub/ are directory members; deep.txt sits below both.
    EXPECT_TRUE(a.members[3].isDirectory()) << c.file;
    const auto& deep = a.members[6];
    EXPECT_EQ(deep.name, "deep.txt");
    EXPECT_EQ(deep.directories, (std::vector<std::string>{"docs", "sub"})) << c.file;
  }
}

TEST(Headers, ShiftJisNamesAreKeptAsBytes) {
  for (const char* f : {"sjis-l1.lzh", "sjis-l2.lzh"}) {
    lha::Archive a;
    ASSERT_EQ(Read(ReadBytes(Fixture(f)), a), lha::Status::Ok) << f;
    ASSERT_EQ(a.members.size(), 1u);
    EXPECT_EQ(a.members[0].name, "\x93\xfa\x96\x7b\x8c\xea.TXT") << f;
  }
}

TEST(Headers, PathSeparatorsSplitButNeverInsideDoubleByteCharacters) {
  // 0x5C is the trail byte of 表 (95 5C): it must not split the name.
  lha::Archive a;
  ASSERT_EQ(Read(CraftArchive({Stored("dir\xFFsub\\x/\x95\x5C.txt", {'x'})}), a), lha::Status::Ok);
  ASSERT_EQ(a.members.size(), 1u);
  EXPECT_EQ(a.members[0].name, "\x95\x5C.txt");
  EXPECT_EQ(a.members[0].directories, (std::vector<std::string>{"dir", "sub", "x"}));
}

TEST(Headers, ArchiveEndsAtEndByteEndOfFileOrTrailingBytes) {
  auto one = CraftArchive({Stored("a.txt", {'a'})});
  auto noEnd = std::vector<uint8_t>(one.begin(), one.end() - 1);
  auto garbage = one;
  garbage.insert(garbage.end(), {0x1A, 0x1A, 'x', 'y', 'z', 1,  2,  3,  4,  5,  6,  7,  8,  9,
                                 10,   11,   12,  13,  14,  15, 16, 17, 18, 19, 20, 21, 22, 23});
  auto padded = noEnd;
  padded.insert(padded.end(), 100, 0x1A);  // padding of old transfer programs, no end byte
  for (const auto* bytes : {&one, &noEnd, &garbage, &padded}) {
    lha::Archive a;
    EXPECT_EQ(Read(*bytes, a), lha::Status::Ok);
    EXPECT_EQ(a.members.size(), 1u);
  }
}

TEST(Headers, BrokenHeadersAreRefused) {
  auto good = CraftArchive({Stored("a.txt", {'a', 'b'})});
  auto badSum = good;
  badSum[1] ^= 1;
  auto beyondFile = good;
  beyondFile[7] = 0xFF;  // packed size reaches past the end
  beyondFile[1] = static_cast<uint8_t>(beyondFile[1] + 0xFF);
  auto shortHeader = std::vector<uint8_t>(good.begin(), good.begin() + 15);

  auto level2 = CraftArchive({Stored("b.txt", {'b'}, 2)});
  auto badHeaderCrc = level2;
  badHeaderCrc[33] ^= 0x01;  // a byte of the name
  auto loop = level2;
  loop[24] = 1;  // first extension size 1: smaller than the extension itself
  loop[25] = 0;

  struct Case {
    const char* name;
    const std::vector<uint8_t>* bytes;
    lha::Status expected;
  };
  const std::vector<uint8_t> notArchive = {'M', 'Z', 0x90, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0xFF, 0xFF,
                                           0,   0,   0xB8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0};
  const std::vector<uint8_t> empty;
  const Case cases[] = {
      {"checksum", &badSum, lha::Status::BadHeader},
      {"data beyond the file", &beyondFile, lha::Status::BadHeader},
      {"short header", &shortHeader, lha::Status::NotArchive},
      {"header CRC", &badHeaderCrc, lha::Status::BadHeader},
      {"extension size", &loop, lha::Status::BadHeader},
      {"an executable", &notArchive, lha::Status::NotArchive},
      {"empty file", &empty, lha::Status::NotArchive},
  };
  for (const auto& c : cases) {
    lha::Archive a;
    EXPECT_EQ(Read(*c.bytes, a), c.expected) << c.name;
  }
}

TEST(Headers, Level2HeaderWhoseSizeHasAZeroLowByteIsNoEndByte) {
  // A name making the header exactly 256 bytes long.
  CraftedMember m = Stored(std::string(256 - 34, 'n'), {'z'}, 2);
  auto bytes = CraftArchive({m});
  ASSERT_EQ(bytes[0], 0);
  ASSERT_EQ(bytes[1], 1);
  lha::Archive a;
  ASSERT_EQ(Read(bytes, a), lha::Status::Ok);
  EXPECT_EQ(a.members.size(), 1u);
}

}  // namespace

namespace {

TEST(Headers, Level3HeadersWithFourByteSizesAreRead) {
  const std::string name = "level3.txt";
  const std::vector<uint8_t> data = {'t', 'h', 'r', 'e', 'e'};
  std::vector<uint8_t> a;
  auto le = [&](uint64_t v, int n) {
    for (int i = 0; i < n; ++i) a.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  le(4, 2);
  for (char c : std::string("-lh0-")) a.push_back(static_cast<uint8_t>(c));
  le(data.size(), 4);
  le(data.size(), 4);
  le(1700000000, 4);
  a.push_back(0x20);
  a.push_back(3);
  le(lha::Crc16(data.data(), data.size()), 2);
  a.push_back('U');
  le(37 + name.size(), 4);  // whole header
  le(1 + name.size() + 4, 4);
  a.push_back(0x01);
  a.insert(a.end(), name.begin(), name.end());
  le(0, 4);
  a.insert(a.end(), data.begin(), data.end());
  a.push_back(0);

  lha::Archive archive;
  ASSERT_EQ(Read(a, archive), lha::Status::Ok);
  ASSERT_EQ(archive.members.size(), 1u);
  EXPECT_EQ(archive.members[0].level, 3);
  EXPECT_EQ(archive.members[0].name, name);
  std::vector<uint8_t> out;
  EXPECT_EQ(lha::DecodeMember(archive, archive.members[0],
                              [&](const uint8_t* p, size_t n) {
                                out.insert(out.end(), p, p + n);
                                return true;
                              }),
            lha::Status::Ok);
  EXPECT_EQ(out, data);
}

}  // namespace
