// A move of a file that has another name outside the moved files: only the moved name goes,
// and the other keeps the file's protection as it was.
#include <sys/stat.h>
#include <sys/xattr.h>

#include "tests/ops/CopyCommandFixture.h"

namespace opstest {
namespace {

class LinkedMoveTest : public CopyCommandTest {
 protected:
  void SetUp() override {
    CopyCommandTest::SetUp();
    Setting("Subdir", "0");  // files only
  }
};

// C:\KEEP\ro.txt is read-only with no DOS attribute; C:\S\HARD.TXT, its other name, is moved
// to D:.
TEST_F(LinkedMoveTest, AMovedHardLinkLeavesItsOtherNameReadOnlyAndUntouched) {
  Write("C:\\KEEP\\ro.txt", "kept");
  const fs::path outside = Host("C:\\KEEP\\ro.txt");
  fs::permissions(outside, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_directories(Host("C:\\S"));
  fs::create_hard_link(outside, Host("C:\\S\\HARD.TXT"));
  fs::create_directories(Host("D:\\T"));
  ChooseDrive('D');
  ChooseTarget("T");
  std::string closing;
  OnClosing(&closing);
  Run({Jump('S'), "key Enter", "key Down", "key Enter", "command 131", "quit"});
  EXPECT_EQ(closing, "コピーが正常に終了しました");
  EXPECT_FALSE(fs::exists(Host("C:\\S\\HARD.TXT")));
  EXPECT_EQ(Read("D:\\T\\HARD.TXT"), "kept");
  EXPECT_EQ(Attrib("D:\\T\\HARD.TXT") & 0x01, 0x01u) << "the copy is read-only as well";
  struct stat st {};
  ASSERT_EQ(stat(outside.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u) << "still read-only";
  EXPECT_EQ(st.st_nlink, 1u) << "the moved name is gone";
  EXPECT_LT(getxattr(outside.c_str(), "user.DOSATTRIB", nullptr, 0), 0) << "no attribute added";
}

}  // namespace
}  // namespace opstest
