#include "platform/win/base/Cp932.h"

#include <gtest/gtest.h>

using namespace win;

TEST(Cp932, RoundTripsJapaneseAndKeepsBackslashAndTilde) {
  const std::string utf8 = "C:\\表\\ソ~ﾌｧｲﾙ.txt";
  auto sjis = Utf8ToCp932(utf8, true);
  ASSERT_TRUE(sjis);
  EXPECT_EQ(*sjis, "C:\\\x95\x5C\\\x83\x5C~\xCC\xA7\xB2\xD9.txt");
  EXPECT_EQ(Cp932ToUtf8(*sjis, true).value(), utf8);
}

TEST(Cp932, StrictFailsOnUnmappableAndLenientReplaces) {
  EXPECT_FALSE(Utf8ToCp932("\xF0\x9F\x98\x80", true));  // an emoji
  EXPECT_EQ(ToCp932("a\xF0\x9F\x98\x80z"), "a?z");
  EXPECT_FALSE(Cp932ToUtf8("\x81", true));  // a lone lead byte
}

TEST(Cp932, DecodesSingleCharactersFromTheTable) {
  EXPECT_EQ(Cp932CharToUnicode('A', 0), U'A');
  EXPECT_EQ(Cp932CharToUnicode(0x5C, 0), U'\\');
  EXPECT_EQ(Cp932CharToUnicode(0xB1, 0), U'ｱ');
  EXPECT_EQ(Cp932CharToUnicode(0x93, 0xFA), U'日');
  EXPECT_EQ(Cp932CharToUnicode(0x87, 0x40), U'①');  // NEC extension
  EXPECT_EQ(Cp932CharToUnicode(0x81, 0x20), U'\xFFFD');
}
