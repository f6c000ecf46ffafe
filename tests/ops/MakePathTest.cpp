#include "ops/MakePath.h"

#include <fstream>

#include "platform/dos/Dos.h"
#include "platform/win/base/Cp932.h"
#include "tests/ops/CopyFixture.h"

namespace opstest {
namespace {

class MakePathTest : public CopyFixture {};

TEST_F(MakePathTest, MakesEachLevelAndLeavesExistingOnesAlone) {
  MakePath("C:\\ONE\\TWO");
  EXPECT_TRUE(fs::is_directory(DriveC() / "one" / "two"));
  std::ofstream(DriveC() / "one" / "two" / "KEEP.TXT") << "kept";
  MakePath("C:\\ONE\\TWO");
  MakePath("C:\\");
  EXPECT_EQ(Entries("C:\\"), "one");
  EXPECT_EQ(Entries("C:\\one\\two"), "KEEP.TXT");
}

TEST_F(MakePathTest, ASecondByteOfBackslashIsNoSeparator) {
  // 表 is 95 5C and ソ is 83 5C in Shift-JIS.
  MakePath(win::ToCp932("C:\\表\\ソ\\X").c_str());
  unsigned attrib = 0;
  EXPECT_EQ(dos::_dos_getfileattr(win::ToCp932("C:\\表\\ソ\\X").c_str(), &attrib), 0u);
  EXPECT_EQ(attrib & dos::A_SUBDIR, dos::A_SUBDIR);
  EXPECT_TRUE(fs::is_directory(DriveC() / "表" / "ソ"));
  EXPECT_EQ(Entries("C:\\"), "表");
}

}  // namespace
}  // namespace opstest
