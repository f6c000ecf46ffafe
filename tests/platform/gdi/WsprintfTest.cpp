#include "platform/win/base/Wsprintf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct IntCase {
  const char* format;
  int value;
  const char* expected;
};

TEST(Wsprintf, FormatsIntegers) {
  const IntCase cases[] = {
      {"%d", 0, "0"},         {"%d", -42, "-42"},     {"(%d)", 5, "(5)"},
      {"%2d", 7, " 7"},       {"%02d", 7, "07"},      {"%02d", 123, "123"},
      {"%-4d|", 12, "12  |"}, {"%05d", -12, "-0012"}, {"%u", -1, "4294967295"},
      {"%x", 255, "ff"},      {"%X", 255, "FF"},      {"%#x", 255, "0xff"},
      {"%04x", 10, "000a"},   {"%.3d", 5, "005"},     {"%c", 'A', "A"},
      {"%3c|", 'z', "  z|"},  {"%d%%", 50, "50%"},    {"%q", 1, "q"},
  };
  for (const IntCase& c : cases) {
    char out[WSPRINTF_LIMIT];
    int n = wsprintf(out, c.format, c.value);
    EXPECT_STREQ(out, c.expected) << c.format;
    EXPECT_EQ(n, static_cast<int>(std::string(c.expected).size())) << c.format;
  }
}

TEST(Wsprintf, LongConversionsPrintThirtyTwoBitValues) {
  char out[WSPRINTF_LIMIT];
  wsprintf(out, "%12lu", static_cast<unsigned long>(1234567UL));
  EXPECT_STREQ(out, "     1234567");
  wsprintf(out, "%lu", static_cast<unsigned long>(0xFFFFFFFFUL));
  EXPECT_STREQ(out, "4294967295");
  wsprintf(out, "%ld", static_cast<long>(-70000L));
  EXPECT_STREQ(out, "-70000");
  wsprintf(out, "%lx", static_cast<unsigned long>(0xDEADBEEFUL));
  EXPECT_STREQ(out, "deadbeef");
}

TEST(Wsprintf, FormatsStringsAndMixedArguments) {
  char out[WSPRINTF_LIMIT];
  wsprintf(out, "%c:\\%s", 'C', "WINDOWS");
  EXPECT_STREQ(out, "C:\\WINDOWS");
  wsprintf(out, "[%-6s][%6s]", "ab", "cd");
  EXPECT_STREQ(out, "[ab    ][    cd]");
  wsprintf(out, "%s", static_cast<const char*>(nullptr));
  EXPECT_STREQ(out, "(null)");
  // Precision counts bytes but never ends inside a double-byte character (表 = 95 5C).
  wsprintf(out, "%.3s|", "\x95\x5C\x95\x5C");
  EXPECT_STREQ(out, "\x95\x5C|");
  wsprintf(out, "%d %s %lu", 3, "files", static_cast<unsigned long>(4096UL));
  EXPECT_STREQ(out, "3 files 4096");
}

TEST(Wsprintf, OutputStopsAt1024BytesOnACharacterBoundary) {
  std::string longText(2000, 'a');
  char out[WSPRINTF_LIMIT];
  EXPECT_EQ(wsprintf(out, "%s", longText.c_str()), WSPRINTF_LIMIT - 1);
  EXPECT_EQ(std::string(out), longText.substr(0, WSPRINTF_LIMIT - 1));

  std::string kanji;
  while (kanji.size() < 1100) kanji += "\x93\xFA";  // 日
  EXPECT_EQ(wsprintf(out, "%s", kanji.c_str()), WSPRINTF_LIMIT - 2);
}

}  // namespace
