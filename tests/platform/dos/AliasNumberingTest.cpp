// Aliases stay with their host names while the process runs, whatever other programs add or
// remove: nothing renumbers, a newcomer takes a number nobody had, and a name that went
// fails rather than reaching another file.
#include <map>

#include "DosFixture.h"
#include "platform/dos/DirTable.h"
#include "platform/dos/FileOps.h"
#include "platform/dos/Find.h"
#include "platform/dos/PathResolve.h"

namespace {

namespace fs = std::filesystem;
using dostest::DosFixture;

class AliasNumberingTest : public DosFixture {
 protected:
  // Host name -> the DOS name a listing of C:\ shows for it.
  std::map<std::string, std::string> Listing() {
    std::map<std::string, std::string> out;
    for (const std::string& name : Find("C:\\*.*", 0x16)) {
      auto host = dos::HostPathOf(("C:\\" + name).c_str());
      if (host) out[fs::path(*host).filename()] = name;
    }
    return out;
  }
};

TEST_F(AliasNumberingTest, NamesKeepTheirAliasesAsOtherFilesComeAndGo) {
  struct Case {
    const char* what;
    std::vector<const char*> before;
    std::vector<const char*> removed;
    std::vector<const char*> added;
    std::map<std::string, std::string> after;
    const char* gone;  // a DOS name that must now fail with error 2 (or nothing)
  };
  const Case cases[] = {
      {"a removal renumbers nothing",
       {"Long Name A.txt", "Long Name B.txt", "Long Name C.txt"},
       {"Long Name A.txt"},
       {},
       {{"Long Name B.txt", "LONGNA~2.TXT"}, {"Long Name C.txt", "LONGNA~3.TXT"}},
       "LONGNA~1.TXT"},
      {"a newcomer sorting first takes a free number",
       {"Long Name B.txt"},
       {},
       {"Long Name A.txt"},
       {{"Long Name A.txt", "LONGNA~2.TXT"}, {"Long Name B.txt", "LONGNA~1.TXT"}},
       nullptr},
      {"the number of a name that went is not handed to a newcomer",
       {"Long Name A.txt", "Long Name B.txt"},
       {"Long Name A.txt"},
       {"Long Name Z.txt"},
       {{"Long Name B.txt", "LONGNA~2.TXT"}, {"Long Name Z.txt", "LONGNA~3.TXT"}},
       "LONGNA~1.TXT"},
      {"a name that comes back gets its alias back",
       {"Long Name A.txt", "Long Name B.txt"},
       {"Long Name A.txt"},
       {"Long Name A.txt"},
       {{"Long Name A.txt", "LONGNA~1.TXT"}, {"Long Name B.txt", "LONGNA~2.TXT"}},
       nullptr},
      {"a literal name another file holds as its alias gets one of its own",
       {"Long Name A.txt"},
       {},
       {"LONGNA~1.TXT"},
       {{"Long Name A.txt", "LONGNA~1.TXT"}, {"LONGNA~1.TXT", "LONGNA~2.TXT"}},
       nullptr},
      {"a name shown as itself keeps it when a case twin comes",
       {"readme.txt"},
       {},
       {"ReadMe.txt"},
       {{"ReadMe.txt", "README~1.TXT"}, {"readme.txt", "README.TXT"}},
       nullptr},
      {"a case twin's alias stays when the other twin goes",
       {"README.TXT", "readme.txt"},
       {"README.TXT"},
       {},
       {{"readme.txt", "README~1.TXT"}},
       "README.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(m_c);
    fs::create_directories(m_c);
    dos::ForgetDirTables();
    for (const char* name : c.before) MakeFile(name, name);
    Listing();
    for (const char* name : c.removed) fs::remove(m_c / name);
    for (const char* name : c.added) MakeFile(name, name);
    dos::_dos_diskreset();  // whatever the directory's time says
    EXPECT_EQ(Listing(), c.after);
    if (c.gone) {
      unsigned attrib = 0;
      EXPECT_EQ(dos::_dos_getfileattr((std::string("C:\\") + c.gone).c_str(), &attrib),
                dos::DOSERR_FILE_NOT_FOUND);
    }
  }
}

}  // namespace
