#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "launch/ExecuteEntry.h"

namespace fs = std::filesystem;

TEST(SplitStem, TheExtensionIsTheLastDotOfTheLastComponent) {
  struct Case {
    const char* path;
    const char* stem;
    const char* ext;
  } cases[] = {
      {"A:\\TOOLS\\X.EXE", "A:\\TOOLS\\X", "EXE"},
      {"C:\\DIR\\FILE.C", "C:\\DIR\\FILE", "C"},
      {"C:\\AB.C\\X", "C:\\AB.C\\X", ""},  // a dot in a directory is no extension
      {"README", "README", ""},
      {"C:FOO.TXT", "C:FOO", "TXT"},
      {"C:\\A\\B.TAR.GZ", "C:\\A\\B.TAR", "GZ"},
      {"C:\\\x95\\.TXT", "C:\\\x95\\", "TXT"},  // 表 ends in 0x5C: no backslash there
  };
  for (const Case& c : cases) {
    std::string stem, ext;
    SplitStem(c.path, &stem, &ext);
    EXPECT_EQ(stem, c.stem) << c.path;
    EXPECT_EQ(ext, c.ext) << c.path;
  }
}

TEST(BuildCommandLine, ProgramsAssociationsAndPlainDocuments) {
  fs::path dir = fs::temp_directory_path() / ("nuvw-cmdline-" + std::to_string(getpid()));
  fs::create_directories(dir);
  setenv("NUVW_WINDIR", dir.c_str(), 1);
  std::ofstream(dir / "WIN.INI") << "[Extensions]\r\n"
                                 << "txt=notepad.exe ^.txt\r\n"
                                 << ".=viewer.exe ^\r\n"
                                 << "pdf=xdg-open\r\n"
                                 << "doc=write.exe \r\n"
                                 << "two=a.exe ^.two ^\r\n";
  struct Case {
    const char* stem;
    const char* ext;
    const char* command;
  } cases[] = {
      {"c:\\docs\\readme", "TXT", "notepad.exe c:\\docs\\readme.txt"},
      {"c:\\tools\\x", "exe", "c:\\tools\\x.exe"},  // a program in lower case
      {"c:\\tools\\x", "Bat", "c:\\tools\\x.bat"},
      {"c:\\tools\\x", "COM", "c:\\tools\\x.com"},
      {"c:\\docs\\readme", "", "viewer.exe c:\\docs\\readme"},  // the key "."
      {"c:\\docs\\a", "PIF", "c:\\docs\\a.pif"},                // no association
      {"c:\\docs\\a", "PDF", "xdg-open c:\\docs\\a.pdf"},       // no caret: the path follows
      {"c:\\docs\\a", "DOC", "write.exe c:\\docs\\a.doc"},
      {"c:\\docs\\a", "TWO", "a.exe c:\\docs\\a.two ^"},  // only the first caret
  };
  for (const Case& c : cases) EXPECT_EQ(BuildCommandLine(c.stem, c.ext), c.command) << c.stem;
  std::ofstream(dir / "WIN.INI") << "[Extensions]\r\n";
  EXPECT_EQ(BuildCommandLine("c:\\docs\\readme", ""), "c:\\docs\\readme");
  unsetenv("NUVW_WINDIR");
  fs::remove_all(dir);
}
