#include "platform/win/base/Sjis.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Sjis, UpperAndLowerLeaveDoubleByteCharactersAlone) {
  // ｱ is single-byte katakana; 表 (95 5C) and ソ (83 5C) have a backslash as trail byte, and
  // 82 61 (Ｂ, full-width) has a trail byte that is a lower-case 'a'.
  char s[] =
      "ab\x95\x5C"
      "c\x82\x61"
      "d";
  AnsiUpper(s);
  EXPECT_STREQ(s,
               "AB\x95\x5C"
               "C\x82\x61"
               "D");
  AnsiLower(s);
  EXPECT_STREQ(s,
               "ab\x95\x5C"
               "c\x82\x61"
               "d");
}

TEST(Sjis, NextPrevAndFindNeverLandInsideACharacter) {
  const char* s = "C:\\\x95\x5C\\\x83\x5C.txt";
  EXPECT_EQ(AnsiNext(s + 3), s + 5);
  EXPECT_EQ(AnsiPrev(s, s + 5), s + 3);
  EXPECT_EQ(win::FindLastByte(s, '\\'), 5u);
  EXPECT_EQ(win::FindByte(s, '\\', 3), 5u);
}

TEST(Sjis, CopyAndCutKeepCharactersWhole) {
  char buf[4];
  lstrcpyn(buf, "ab\x93\xFA", 4);  // room for 3 bytes: the lead byte must not be kept alone
  EXPECT_STREQ(buf, "ab");
  EXPECT_EQ(win::CutToCharBoundary("\x93\xFA\x96\x7B", 3), 2u);
  EXPECT_EQ(lstrcmpi("readme.TXT", "README.txt"), 0);
  EXPECT_LT(lstrcmp("A", "B"), 0);
}
