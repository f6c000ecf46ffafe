#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/ArchiveCommands.h"
#include "archive/ArchiveListing.h"

namespace {

// A listing as the archiver writes it: heading, rule, member lines of 74 bytes and CR LF,
// an optional note, a rule and the total line.
std::string Pad(std::string s) {
  s.resize(74, ' ');
  return s + "\r\n";
}

std::string MemberText(int i) {
  char line[128];
  snprintf(line, sizeof line,
           " M%03d.TXT       %8d  %8d  52.5%% 24-01-%02d %02d:00:00 -lh5- 1A2B L1", i, 1000 + i,
           500 + i, 1 + i % 28, i % 24);
  return Pad(line);
}

std::string Listing(int lines, int total, const std::string& note = {}) {
  std::string text =
      Pad(" Name           Original    Packed Ratio Date     Time     Method CRC Lv");
  text += Pad("-------------- --------  -------- ------ -------- -------- ----- ---- --");
  for (int i = 0; i < lines; ++i) text += MemberText(i);
  if (!note.empty()) text += Pad(" " + note);
  text += Pad("-------------- --------  -------- ------ -------- -------- ----- ---- --");
  char tot[128];
  snprintf(tot, sizeof tot, " Total            %5d files       123456       65432  53.0%%", total);
  return text + Pad(tot);
}

TEST(ListingParse, CountsAndLinesOfTheTotalLine) {
  struct Case {
    int lines, total, count;
  } cases[] = {
      {0, 0, 0},       {1, 1, 1},         {87, 87, 87}, {88, 88, 88}, {100, 100, 100},
      {101, 101, 100}, {2000, 2000, 100}, {3, 5, 3}};  // the last: lines cut short, none invented
  for (const Case& c : cases) {
    std::string text = Listing(c.lines, c.total);
    std::vector<ArchiveMember> table(kMaxListedMembers);
    ParsedListing p = ParseListing(text.data(), text.size(), table.data());
    EXPECT_EQ(p.total, c.total) << c.lines;
    EXPECT_EQ(p.count, c.count) << c.lines;
    EXPECT_TRUE(p.note.empty());
    if (c.count > 0) {
      const ArchiveMember& last = table[c.count - 1];
      std::string want = MemberText(c.count - 1);
      EXPECT_EQ(std::string(last.Name), want.substr(0, 14));
      EXPECT_EQ(std::string(last.Time), want.substr(51, 8));
    }
  }
  // The whole listing of 100 members and its note fit the blocks.
  EXPECT_LT(Listing(100, 100, "*** archive damaged at byte 9: bad member header").size(),
            size_t{kListingBytes});
}

TEST(ListingParse, FieldsAreCopiedWithTheirBlanks) {
  std::string text = Listing(1, 1);
  ArchiveMember m[kMaxListedMembers];
  ASSERT_EQ(ParseListing(text.data(), text.size(), m).count, 1);
  EXPECT_STREQ(m[0].Name, " M000.TXT     ");
  EXPECT_STREQ(m[0].Unpacked, "    1000");
  EXPECT_STREQ(m[0].Packed, "     500");
  EXPECT_STREQ(m[0].Ratio, " 52.5%");
  EXPECT_STREQ(m[0].Date, "24-01-01");
  EXPECT_STREQ(m[0].Time, "00:00:00");
  std::string line = MemberLine(m[0]);
  EXPECT_EQ(line, " M000.TXT     \t    1000\t     500\t 52.5%\t24-01-01\t00:00:00");
  EXPECT_EQ(MemberNameOf(line), " M000.TXT     ");
}

TEST(ListingParse, TheDamageNoteIsFound) {
  std::string text = Listing(2, 2, "*** archive damaged at byte 120: bad member header");
  ArchiveMember m[kMaxListedMembers];
  ParsedListing p = ParseListing(text.data(), text.size(), m);
  EXPECT_EQ(p.count, 2);
  EXPECT_EQ(p.note, "*** archive damaged at byte 120: bad member header");
}

TEST(ListingParse, ShortOrHeadlessTextsGiveNothing) {
  ArchiveMember m[kMaxListedMembers];
  for (std::string text : {std::string(), std::string("12"), std::string("no heading here    7")}) {
    ParsedListing p = ParseListing(text.data(), text.size(), m);
    EXPECT_EQ(p.count, 0) << text;
  }
  std::string two = "  12";
  EXPECT_EQ(ParseListing(two.data(), two.size(), m).total, 12);
}

TEST(NewArchiveName, LzhIsAppendedOnlyWithoutAnExtension) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"C:\\DOCS\\NEW", "C:\\DOCS\\NEW.LZH"},
      {"C:\\DOCS\\NEW.ARC", "C:\\DOCS\\NEW.ARC"},
      {"C:\\DOCS.OLD\\NEW", "C:\\DOCS.OLD\\NEW.LZH"},
      {"C:\\NEW.", "C:\\NEW.LZH"},
      {"C:\\NEW.lzh", "C:\\NEW.lzh"},
      // A trail byte 0x5C is no separator: "表" is 0x95 0x5C.
      {"C:\\A.\x95\x5C", "C:\\A.\x95\x5C"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithArchiveExtension(c.in), c.out) << c.in;
}

}  // namespace
