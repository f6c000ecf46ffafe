#include "common/Paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, IsValidShortNameCountsBytes) {
  struct Case {
    const char* name;
    BOOL valid;
  } cases[] = {
      {"", TRUE},
      {"A", TRUE},
      {"README.TXT", TRUE},
      {"12345678.123", TRUE},
      {"123456789", FALSE},
      {"A.1234", FALSE},
      {"A.B.C", FALSE},
      {"A B.TXT", FALSE},
      {"A.T X", FALSE},
      {"NAME.", TRUE},
      {".TXT", TRUE},
      {"..", FALSE},                           // a dot after the first is a second dot
      {"\x95\x5C\x8E\xA6\x83\x5C.TXT", TRUE},  // 表示ソ: six bytes, two ending in 0x5C
      {"\x93\xFA\x96\x7B\x8C\xEA\x95\xB6\x8F\x91", FALSE},  // five characters, ten bytes
      {"\x93\xFA\x96\x7B.\x8C\xEA", TRUE},                  // 2 + 2 characters: 4 + 2 bytes
      {"\x93\xFA.\x96\x7B\x8C\xEA", FALSE},                 // 4 bytes after the dot
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidShortName(c.name), c.valid) << c.name;
}

TEST(Paths, JoinAddsABackslashUnlessTheDirectoryIsARoot) {
  EXPECT_EQ(JoinPath("A:\\", "FILE.TXT"), "A:\\FILE.TXT");
  EXPECT_EQ(JoinPath("C:\\DIR", "FILE.TXT"), "C:\\DIR\\FILE.TXT");
  // A three-character directory is taken for a root, as the system always does.
  EXPECT_EQ(JoinPath("C:X", "F"), "C:XF");
  EXPECT_EQ(JoinPath("C:\\DOCS", "A.TXT"), "C:\\DOCS\\A.TXT");
  // A directory already ending in a backslash takes none more; a trail byte 0x5C is none.
  EXPECT_EQ(JoinPath("C:\\DOCS\\", "A.TXT"), "C:\\DOCS\\A.TXT");
  EXPECT_EQ(JoinPath("C:\\\x95\x5C", "A"), "C:\\\x95\x5C\\A");
}

TEST(Paths, NothingLongerThanEightyBytesIsEverMade) {
  std::string dir = "C:\\" + std::string(70, 'D');     // 73 bytes
  EXPECT_EQ(JoinPath(dir, "ABCDE"), dir + "\\ABCDE");  // 79 bytes and the zero fit
  EXPECT_EQ(JoinPath(dir, "ABCDEF"), std::nullopt);
  char out[kMaxPath] = "junk";
  EXPECT_FALSE(JoinPath(out, dir.c_str(), "ABCDEFG"));
  EXPECT_STREQ(out, "");
  EXPECT_TRUE(JoinPath(out, "A:\\", "X"));
  EXPECT_STREQ(out, "A:\\X");
}

}  // namespace
