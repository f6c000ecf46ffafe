// Where a copy goes when its target's alias may stand for another long name.
#include "DosFixture.h"
#include "platform/dos/CopyTarget.h"
#include "platform/dos/DirTable.h"
#include "platform/dos/DosTypes.h"
#include "platform/dos/Find.h"
#include "platform/win/base/Cp932.h"

namespace {

namespace fs = std::filesystem;
using dostest::DosFixture;

class CopyTargetTest : public DosFixture {};

TEST_F(CopyTargetTest, OnlyTheSourcesOwnHostNameIsTheSameName) {
  struct Case {
    const char* what;
    const char* source;              // host name in C:\S
    std::vector<const char*> there;  // host names in C:\T
    unsigned error;
    std::string path;  // DOS path to copy to
  };
  const Case cases[] = {
      {"nothing there", "LongFileNameA.txt", {}, 0, "C:\\T\\LONGFI~1.TXT"},
      {"the same long name", "LongFileNameA.txt", {"LongFileNameA.txt"}, 0, "C:\\T\\LONGFI~1.TXT"},
      {"the same long name but for case",
       "LongFileNameA.txt",
       {"longfilenamea.txt"},
       0,
       "C:\\T\\LONGFI~1.TXT"},
      {"another long name",
       "LongFileNameA.txt",
       {"LongFileNameB.txt"},
       0,
       "C:\\T\\LongFileNameA.txt"},
      {"the source's name under another alias",
       "LongFileNameA.txt",
       {"LongFileNameA.txt", "LongFileName.txt"},
       0,
       "C:\\T\\LONGFI~2.TXT"},
      {"a literal 8.3 name beside the alias",
       "LONGFI~1.TXT",
       {"LongFileNameB.txt"},
       dos::DOSERR_ACCESS_DENIED,
       "C:\\T\\LONGFI~1.TXT"},
      {"a name Shift-JIS cannot hold",
       "Long File ü.txt",
       {"Long File ä.txt"},
       dos::DOSERR_ACCESS_DENIED,
       "C:\\T\\LONGFI~1.TXT"},
      {"a short name of its own", "notes.txt", {"NOTES.TXT"}, 0, "C:\\T\\NOTES.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(m_c);
    dos::ForgetDirTables();
    MakeFile(std::string("S/") + c.source);
    MakeDir("T");
    for (const char* name : c.there) MakeFile(std::string("T/") + name);
    std::vector<std::string> listed = Find("C:\\S\\*.*", 0);
    ASSERT_EQ(listed.size(), 1u);
    std::string path;
    EXPECT_EQ(dos::CopyTargetPath(("C:\\S\\" + listed[0]).c_str(), ("C:\\T\\" + listed[0]).c_str(),
                                  &path),
              c.error);
    EXPECT_EQ(path, c.path);
  }
}

TEST_F(CopyTargetTest, TellsWhenNothingAtAllIsAtTheTarget) {
  struct Case {
    const char* what;
    std::vector<const char*> there;  // host names in C:\T
    const char* target;
    bool absent;
  };
  const Case cases[] = {
      {"nothing there", {}, "C:\\T\\NOTES.TXT", true},
      {"the file itself", {"notes.txt"}, "C:\\T\\NOTES.TXT", false},
      {"another long name under the alias", {"NotesB.txt"}, "C:\\T\\NOTESB.TXT", false},
      {"a directory of that name", {}, "C:\\T\\SUB", false},
      {"the directory itself", {}, "C:\\T\\", false},
      {"a directory that is not there", {}, "C:\\NONE\\NOTES.TXT", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(m_c);
    dos::ForgetDirTables();
    MakeFile("S/notes.txt");
    MakeDir("T/SUB");
    for (const char* name : c.there) MakeFile(std::string("T/") + name);
    std::string path;
    bool absent = !c.absent;
    EXPECT_EQ(dos::CopyTargetPath("C:\\S\\NOTES.TXT", c.target, &path, &absent), 0u);
    EXPECT_EQ(absent, c.absent);
  }
}

}  // namespace
