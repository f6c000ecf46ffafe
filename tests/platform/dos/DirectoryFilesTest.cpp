// Removing a directory's files at once: what goes, what is handed back to the caller, and
// that the directory's names stay right for the calls that follow.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "DosFixture.h"
#include "platform/dos/DirectoryFiles.h"
#include "platform/dos/DosError.h"
#include "platform/dos/DosTypes.h"
#include "platform/dos/FileOps.h"

namespace {

namespace fs = std::filesystem;
using dostest::DosFixture;

class DirectoryFilesTest : public DosFixture {};

TEST_F(DirectoryFilesTest, EveryFileGoesButReadOnlyOnesAreHandedBackAndSubdirectoriesStay) {
  MakeFile("D/PLAIN.TXT", "a");
  MakeFile("D/Long Name.txt", "b");
  const fs::path hidden = MakeFile("D/HIDDEN.TXT", "c");
  ASSERT_EQ(setxattr(hidden.c_str(), "user.DOSATTRIB", "0x22", 4, 0), 0);
  const fs::path readOnly = MakeFile("D/RO.TXT", "d");
  fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::remove);
  const fs::path target = MakeFile("TARGET.TXT", "e");
  fs::create_symlink(target, m_c / "D" / "LINK.TXT");
  MakeFile("D/SUB/KEEP.TXT", "f");
  std::vector<std::string> handed;
  ASSERT_EQ(dos::DeleteDirectoryFiles("C:\\D",
                                      [&handed](const std::string& name) {
                                        handed.push_back(name);
                                        return 0u;
                                      }),
            0u);
  EXPECT_EQ(handed, std::vector<std::string>{"RO.TXT"});
  // The link went as a link; the subdirectory and what it holds stayed.
  EXPECT_TRUE(fs::exists(target));
  EXPECT_TRUE(fs::exists(m_c / "D" / "SUB" / "KEEP.TXT"));
  EXPECT_TRUE(fs::exists(readOnly));
  // A find sees the directory as it now is, and a name made next is found.
  EXPECT_EQ(Find("C:\\D\\*.*", 0x37), (std::vector<std::string>{".", "..", "RO.TXT", "SUB"}));
  MakeFile("D/NEW.TXT", "g");
  EXPECT_EQ(Find("C:\\D\\*.*", 0x27), (std::vector<std::string>{"NEW.TXT", "RO.TXT"}));
}

TEST_F(DirectoryFilesTest, TheCallersFailureStopsTheRestAndAMissingDirectoryFails) {
  const fs::path first = MakeFile("D/A.TXT", "a");
  fs::permissions(first, fs::perms::owner_write, fs::perm_options::remove);
  MakeFile("D/B.TXT", "b");
  EXPECT_EQ(dos::DeleteDirectoryFiles(
                "C:\\D", [](const std::string&) { return dos::Fail(dos::DOSERR_ACCESS_DENIED); }),
            dos::DOSERR_ACCESS_DENIED);
  EXPECT_TRUE(fs::exists(m_c / "D" / "B.TXT"));
  struct Case {
    const char* dir;
    unsigned expected;
  };
  const Case cases[] = {
      {"C:\\NONE", dos::DOSERR_PATH_NOT_FOUND},
      {"C:\\D\\B.TXT", dos::DOSERR_PATH_NOT_FOUND},  // a file is no directory
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    EXPECT_EQ(dos::DeleteDirectoryFiles(c.dir, [](const std::string&) { return 0u; }), c.expected);
    EXPECT_EQ(dos::LastError(), c.expected);
    EXPECT_TRUE(fs::exists(m_c / "D" / "B.TXT"));
  }
}

}  // namespace
