#include "platform/dos/Wildcard.h"

#include <gtest/gtest.h>

namespace {

TEST(Wildcard, MatchesAsFindFirstDoes) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.*", "README.TXT", true},
      {"*.*", "README", true},
      {"*.*", ".", true},
      {"*.*", "..", true},
      {"*", "README", true},
      {"*", "README.TXT", false},
      {"A?C.*", "ABC.TXT", true},
      {"A?C.*", "AC.TXT", false},
      {"A?C.*", "ABCD.TXT", false},
      {"A?C.*", "ABC", true},
      {"*.T?", "X.TX", true},
      {"*.T?", "X.T", true},
      {"*.T?", "X.TXT", false},
      {"*.T?", "X", false},
      {"", "README", false},
      {"", "", false},
      {"readme.txt", "README.TXT", true},
      {"r*.t*", "README.TXT", true},
      {"????????.???", "A.B", true},
      {"AB*CD.*", "ABXYZ.Q", true},  // '*' fills the rest of its part: CD is ignored
      {"ABC.", "ABC", true},
      {"ABC.", "ABC.D", false},
      {"LONGFILENAME.TEXT", "LONGFILE.TEX", true},  // parts are cut to 8 and 3 bytes
  };
  for (const auto& c : cases)
    EXPECT_EQ(dos::MatchesPattern(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST(Wildcard, DoubleByteCharactersStayWhole) {
  // 表 = 95 5C: its trail byte is a backslash; ｱ is one byte; ア = 83 41 whose trail is 'A'.
  EXPECT_TRUE(dos::MatchesPattern("\x95\x5C*.*", "\x95\x5C\x8E\x9A.TXT"));
  EXPECT_TRUE(dos::MatchesPattern("?\x83\x41", "X\x83\x41"));
  // The pattern's trail byte 'a' must not be upper-cased into another character.
  EXPECT_FALSE(dos::MatchesPattern("\x83\x61", "\x83\x41"));
  // A double-byte character that would straddle the 8-byte boundary is left out.
  auto block = dos::ToBlockForm("ABCDEFG\x95\x5C");
  EXPECT_EQ(std::string(block.data(), 11), "ABCDEFG    ");
  char name[13];
  dos::BlockToName(dos::ToBlockForm("\x95\x5C.TX"), name);
  EXPECT_STREQ(name, "\x95\x5C.TX");
}

}  // namespace
