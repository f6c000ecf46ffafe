#include "tests/layering/IncludeRules.h"
#include "tests/support/ScratchTree.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* kRules =
    "uses common platform\n"
    "uses tree common\n"
    "uses files common\n"
    "uses app common tree files\n"
    "except app/Main.cpp modules/BuiltinModules.h\n"
    "except app/Main.cpp platform/host/Main.h\n";

class IncludeRulesTest : public testkit::ScratchTreeTest {
 protected:
  std::vector<layering::Violation> Check(const char* rules = kRules) {
    return layering::CheckTree(root_, layering::ParseRules(rules));
  }
};

TEST_F(IncludeRulesTest, IncludesThatKeepTheLayeringPass) {
  Write("common/Settings.cpp",
        "#include \"common/Settings.h\"\n#include <string>\n#include \"platform/win/Windows.h\"\n");
  Write("tree/DriveTree.cpp", "#include \"tree/DriveTree.h\"\n#include \"common/TPane.h\"\n");
  // app/ reaches the platform through common/, and the subsystems it links.
  Write("app/TMainFrame.cpp",
        "#include \"tree/DriveTree.h\"\n#include \"files/TFileWindow.h\"\n"
        "#include \"platform/owl/TWindow.h\"\n");
  Write("app/Main.cpp",
        "#include \"modules/BuiltinModules.h\"\n#include \"platform/host/Main.h\"\n");
  Write("platform/win/base/Cp932.cpp", "#include <iconv.h>\n#include \"platform/win/x.h\"\n");
  Write("platform/win/gdi/WideGlyphs.cpp", "#include <glib.h>\n");
  Write("platform/dos/Find.cpp", "#include <dirent.h>\n#include <sys/stat.h>\n");
  Write("platform/host/SdlBackend.cpp", "#include <SDL.h>\n");
  Write("modules/lha/LhaModule.cpp", "#include <unistd.h>\n#include \"platform/dos/Dos.h\"\n");
  EXPECT_TRUE(Check().empty());
}

TEST_F(IncludeRulesTest, EveryBrokenRuleNamesItsLine) {
  struct Case {
    const char* file;
    const char* text;
    const char* rule;
  };
  const Case cases[] = {
      {"tree/TreeKeys.cpp", "#include \"app/TMainFrame.h\"",
       "tree/ may include only its own folder and what its library uses"},
      {"files/SortFiles.cpp", "#include \"tree/DriveTree.h\"",
       "files/ may include only its own folder and what its library uses"},
      {"common/TPane.cpp", "#include \"files/FileEntry.h\"",
       "common/ may include only its own folder and what its library uses"},
      {"files/ReadEntries.cpp", "#include <dirent.h>", "no host header in the program"},
      {"app/TMainFrame.cpp", "  #  include <SDL.h>", "no host header in the program"},
      {"app/Entry.cpp", "#include \"modules/lha/LhaModule.h\"",
       "the program never includes a module's headers"},
      {"files/TFileWindow.cpp", "#include \"platform/host/SdlBackend.h\"",
       "the program includes only platform/owl, platform/win and platform/dos"},
      {"platform/win/user/Window.cpp", "#include \"common/Settings.h\"",
       "the platform never includes the program"},
      {"platform/owl/TWindow.cpp", "#include \"modules/veldix/Veldix.h\"",
       "the platform includes only the platform"},
      {"platform/owl/TDialog.cpp", "#include <unistd.h>",
       "only platform/host, platform/dos and platform/hostsvc touch the host"},
      {"platform/win/shell/Start.cpp", "#include <sys/wait.h>",
       "only platform/host, platform/dos and platform/hostsvc touch the host"},
      {"modules/netdrv/NetDriver.cpp", "#include \"app/TMainFrame.h\"",
       "a module includes only the platform and modules"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fs::remove_all(root_);
    Write(c.file, std::string("// a comment\n#include <string>\n") + c.text + "\n");
    std::vector<layering::Violation> found = Check();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, c.file);
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[0].rule, c.rule);
    EXPECT_NE(layering::Describe(found[0]).find(std::string(c.file) + ":3: "), std::string::npos);
  }
}

// The platform's libraries, each with what it links.
constexpr const char* kPlatformRules =
    "uses common platform\n"
    "uses platform/hostsvc\n"
    "uses platform/win/base\n"
    "uses platform/win/user platform/win/base\n"
    "uses platform/win/resource platform/win/user\n"
    "uses platform/win/dlg platform/win/resource\n"
    "uses platform/win/shell platform/win/user platform/hostsvc\n"
    "uses platform/dos platform/win/base platform/hostsvc\n";

TEST_F(IncludeRulesTest, APlatformLibraryIncludesWhatItLinksDirectlyOrThroughOthers) {
  Write("platform/win/dlg/DialogCreate.cpp",
        "#include \"platform/win/dlg/DialogData.h\"\n#include \"platform/win/resource/R.h\"\n"
        "#include \"platform/win/base/WinTypes.h\"\n");
  Write("platform/win/shell/ProgramStart.cpp", "#include \"platform/hostsvc/HostProcess.h\"\n");
  Write("platform/dos/Files.cpp",
        "#include \"platform/hostsvc/FileReplacement.h\"\n#include <sys/stat.h>\n");
  Write("platform/hostsvc/HostProcess.cpp", "#include <sys/wait.h>\n");
  EXPECT_TRUE(Check(kPlatformRules).empty());
}

TEST_F(IncludeRulesTest, APlatformIncludeAgainstTheLinkLineNamesItsLine) {
  struct Case {
    const char* file;
    const char* text;
    const char* rule;
  };
  const Case cases[] = {
      {"platform/win/resource/ResourceParser.cpp", "#include \"platform/win/dlg/WinDlg.h\"",
       "platform/win/resource/ may include only its own folder and what its library uses"},
      {"platform/win/shell/Sound.cpp", "#include \"platform/dos/PathResolve.h\"",
       "platform/win/shell/ may include only its own folder and what its library uses"},
      {"platform/win/base/Cp932.cpp", "#include \"platform/win/user/WinUser.h\"",
       "platform/win/base/ may include only its own folder and what its library uses"},
      {"platform/hostsvc/FileReplacement.cpp", "#include \"platform/win/base/Cp932.h\"",
       "platform/hostsvc/ may include only its own folder and what its library uses"},
      // A header of no library of the platform is reached by none.
      {"platform/win/user/Window.cpp", "#include \"platform/win/Windows.h\"",
       "platform/win/user/ may include only its own folder and what its library uses"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fs::remove_all(root_);
    Write(c.file, std::string("// a comment\n#include <string>\n") + c.text + "\n");
    std::vector<layering::Violation> found = Check(kPlatformRules);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[0].rule, c.rule);
    EXPECT_NE(layering::Describe(found[0]).find(std::string(c.file) + ":3: " + c.text),
              std::string::npos);
  }
}

TEST_F(IncludeRulesTest, AnExceptionCoversOnlyItsFileAndHeader) {
  Write("app/Entry.cpp", "#include \"modules/BuiltinModules.h\"\n");
  Write("app/Main.cpp", "#include \"modules/lha/LhaModule.h\"\n");
  EXPECT_EQ(Check().size(), 2u);
}

}  // namespace
