#include <gtest/gtest.h>

#include "files/GroupDigits.h"

TEST(GroupDigits, GroupsByThreesFromTheRightAndRightAligns) {
  struct Case {
    const char* formatted;
    int width;
    const char* grouped;
  } cases[] = {
      {"     1234567", 12, "   1,234,567"},
      {"           0", 12, "           0"},
      {"1234", 5, "1,234"},
      {"0", 5, "    0"},
      {"123", 5, "  123"},
      {"123456", 12, "     123,456"},
      {"            ", 12, "            "},  // all blanks
      {"-1234", 8, "  -1,234"},
      {"-123", 8, "    -123"},              // no comma directly after the minus
      {"4294967295", 12, "4,294,967,295"},  // wider than its field: shown whole
      {"12345", 5, "12,345"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GroupDigits(c.formatted, c.width), c.grouped) << '"' << c.formatted << '"';
}

TEST(GroupDigits, ByteCountsAreGroupedInFullOnSixtyFourBits) {
  struct Case {
    uint64_t value;
    const char* grouped;
  } cases[] = {
      {0, "           0"},
      {4294967295ull, "4,294,967,295"},
      {4294967296ull, "4,294,967,296"},
      {18446744073709551615ull, "18,446,744,073,709,551,615"},
  };
  for (const Case& c : cases) EXPECT_EQ(GroupDigits(c.value, 12), c.grouped) << c.value;
}
