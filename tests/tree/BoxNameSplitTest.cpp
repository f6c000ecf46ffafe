#include <gtest/gtest.h>

#include <string>

#include "tree/BoxNameSplit.h"

TEST(BoxNameSplit, KeepsEightBytesAndNeverCutsADoubleByteCharacter) {
  struct Case {
    std::string name, first, second;
  } cases[] = {
      {"ABCDEFGH", "ABCDEFGH", ""},
      {"ABC.TXT", "ABC.TXT", ""},
      {"README.TXT", "README.T", "XT"},
      {"ABCDEFGH.TXT", "ABCDEFGH", ".TXT"},
      {"", "", ""},
      // 表 (95 5C) as the 7th and 8th bytes fits; as the 8th and 9th it goes down.
      {"ABCDEF\x95\x5C", "ABCDEF\x95\x5C", ""},
      {"ABCDEFG\x95\x5C", "ABCDEFG", "\x95\x5C"},
      {"\x93\xfa\x96\x7b\x8c\xea\x82\xcc.TXT", "\x93\xfa\x96\x7b\x8c\xea\x82\xcc", ".TXT"},
      {"A\x93\xfa\x96\x7b\x8c\xea\x82\xcc", "A\x93\xfa\x96\x7b\x8c\xea", "\x82\xcc"},
  };
  for (const Case& c : cases) {
    BoxLines lines = SplitBoxName(c.name);
    EXPECT_EQ(lines.first, c.first) << c.name;
    EXPECT_EQ(lines.second, c.second) << c.name;
  }
}
