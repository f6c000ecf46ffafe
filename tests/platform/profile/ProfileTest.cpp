#include "platform/win/profile/Profile.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/win/profile/WindowsDirectory.h"

namespace {

namespace fs = std::filesystem;

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() /
            ("nuvw-profile-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    setenv("NUVW_WINDIR", m_dir.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("NUVW_WINDIR");
    fs::remove_all(m_dir);
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    fs::create_directories(m_dir);
    std::ofstream(m_dir / name, std::ios::binary) << bytes;
  }
  std::string ReadFile(const std::string& name) {
    std::ifstream in(m_dir / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  fs::path m_dir;
};

TEST_F(ProfileTest, FirstUseMakesTheWindowsDirectoryWithDefaultsButNoVeldixIni) {
  EXPECT_EQ(GetPrivateProfileInt("NUV for Windows", "Buffer", 800, "VELDIX.INI"), 800u);
  EXPECT_TRUE(fs::exists(m_dir / "WIN.INI"));
  EXPECT_FALSE(fs::exists(m_dir / "VELDIX.INI"));
  char keys[64];
  EXPECT_EQ(GetPrivateProfileString("Drives", nullptr, "", keys, sizeof keys, "SYSTEM.INI"), 0);
  EXPECT_EQ(keys[0], '\0');
  EXPECT_NE(ReadFile("SYSTEM.INI").find("[boot]\r\n"), std::string::npos);
  // The default map is there to read, commented out, with this user's home directory.
  const std::string home = getenv("HOME") ? getenv("HOME") : "/";
  EXPECT_NE(ReadFile("SYSTEM.INI").find("\r\n;C=" + home + "\r\n;Z=/\r\n"), std::string::npos)
      << ReadFile("SYSTEM.INI");
  EXPECT_EQ(win::WindowsDirectoryHostPath(), m_dir.string());
}

// The first WIN.INI holds the text the program hands over, [windows] alone without one; a
// WIN.INI that exists is never changed.
std::string HandedWinIni() {
  return "[windows]\r\n\r\n[Extensions]\r\ntxt=notepad.exe ^.txt\r\n";
}

TEST_F(ProfileTest, TheFirstWinIniHoldsTheTextTheProgramHandsOver) {
  struct Case {
    win::DefaultFileText make;
    const char* text;
  } cases[] = {{&HandedWinIni, "[windows]\r\n\r\n[Extensions]\r\ntxt=notepad.exe ^.txt\r\n"},
               {nullptr, "[windows]\r\n"}};
  for (const Case& c : cases) {
    win::SetDefaultWinIni(c.make);
    fs::remove_all(m_dir);
    m_dir += "x";  // a directory not made before
    setenv("NUVW_WINDIR", m_dir.c_str(), 1);
    char value[64] = {};
    GetProfileString("Extensions", "txt", "", value, sizeof value);
    EXPECT_STREQ(value, c.make ? "notepad.exe ^.txt" : "");
    EXPECT_EQ(ReadFile("WIN.INI"), c.text);
  }
  win::SetDefaultWinIni(&HandedWinIni);
  fs::remove_all(m_dir);
  m_dir += "y";
  WriteFile("WIN.INI", "[Extensions]\r\n");
  setenv("NUVW_WINDIR", m_dir.c_str(), 1);
  char value[64] = {};
  GetProfileString("Extensions", "txt", "", value, sizeof value);
  EXPECT_STREQ(value, "");
  EXPECT_EQ(ReadFile("WIN.INI"), "[Extensions]\r\n");
  win::SetDefaultWinIni(nullptr);
}

TEST_F(ProfileTest, IntegersReadAsWindowsReadsThem) {
  WriteFile("T.INI",
            "[s]\r\nplain=42\r\nsigned=-7\r\nplus=+5\r\ntrail=12abc\r\nword=abc\r\nempty=\r\n"
            "blank=  9\r\n");
  struct Case {
    const char* key;
    UINT expected;
  } cases[] = {{"plain", 42}, {"signed", static_cast<UINT>(-7)},
               {"plus", 5},   {"trail", 12},
               {"word", 0},   {"empty", 0},
               {"blank", 9},  {"missing", 55}};
  for (const auto& c : cases)
    EXPECT_EQ(GetPrivateProfileInt("S", c.key, 55, "T.INI"), c.expected) << c.key;
}

// A setting that is there without digits is 0, not its default: "Treemode" 0 is the vertical
// tree, while a missing key keeps the horizontal one (1).
TEST_F(ProfileTest, ASettingWithoutDigitsIsZeroNotItsDefault) {
  for (const char* line : {"Treemode=", "Treemode=abc", "Treemode = -"}) {
    WriteFile("VELDIX.INI", std::string("[NUV for Windows]\r\n") + line + "\r\n");
    EXPECT_EQ(GetPrivateProfileInt("NUV for Windows", "Treemode", 1, "VELDIX.INI"), 0u) << line;
  }
  WriteFile("VELDIX.INI", "[NUV for Windows]\r\nFont=System\r\n");
  EXPECT_EQ(GetPrivateProfileInt("NUV for Windows", "Treemode", 1, "VELDIX.INI"), 1u);
}

// As users' editors save the file: with a UTF-8 byte-order mark, or with CR alone at the
// line ends. The first section is found, and a write keeps both forms without appending a
// second copy of the section.
TEST_F(ProfileTest, AByteOrderMarkAndCrOnlyLineEndsAreReadAndKept) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  } cases[] = {
      {"byte-order mark", "\xEF\xBB\xBF[NUV for Windows]\r\nTreemode=0\r\n\r\n[NUVW Sound]\r\n",
       "\xEF\xBB\xBF[NUV for Windows]\r\nTreemode=1\r\nLevel=3\r\n\r\n[NUVW Sound]\r\n"},
      {"CR only", "[NUV for Windows]\rTreemode=0\r\r[NUVW Sound]\r",
       "[NUV for Windows]\rTreemode=1\rLevel=3\r\r[NUVW Sound]\r"},
      {"both, no final line end", "\xEF\xBB\xBF[NUV for Windows]\rTreemode=0",
       "\xEF\xBB\xBF[NUV for Windows]\rTreemode=1\rLevel=3\r"},
  };
  for (const auto& c : cases) {
    WriteFile("VELDIX.INI", c.before);
    EXPECT_EQ(GetPrivateProfileInt("NUV for Windows", "Treemode", 1, "VELDIX.INI"), 0u) << c.name;
    char names[64];
    GetPrivateProfileString(nullptr, nullptr, "", names, sizeof names, "VELDIX.INI");
    EXPECT_STREQ(names, "NUV for Windows") << c.name;  // no mark before the first name
    EXPECT_TRUE(WritePrivateProfileString("NUV for Windows", "Treemode", "1", "VELDIX.INI"));
    EXPECT_TRUE(WritePrivateProfileString("nuv for windows", "Level", "3", "VELDIX.INI"));
    EXPECT_EQ(ReadFile("VELDIX.INI"), c.after) << c.name;
  }
}

TEST_F(ProfileTest, StringsAreCutToTheBufferOnACharacterBoundary) {
  WriteFile("T.INI", "[s]\r\nname=AB\x83\x41\r\nempty=\r\n");
  char buf[16];
  EXPECT_EQ(GetPrivateProfileString("s", "name", "d", buf, sizeof buf, "T.INI"), 4);
  EXPECT_STREQ(buf, "AB\x83\x41");
  EXPECT_EQ(GetPrivateProfileString("s", "name", "d", buf, 4, "T.INI"), 2);  // never half of ア
  EXPECT_STREQ(buf, "AB");
  EXPECT_EQ(GetPrivateProfileString("s", "empty", "d", buf, sizeof buf, "T.INI"), 0);
  EXPECT_EQ(GetPrivateProfileString("s", "none", "dflt", buf, sizeof buf, "T.INI"), 4);
  EXPECT_STREQ(buf, "dflt");
  EXPECT_EQ(GetPrivateProfileString("s", "none", nullptr, buf, sizeof buf, "T.INI"), 0);
  EXPECT_EQ(GetPrivateProfileString("s", "none", "dflt", buf, 0, "T.INI"), 0);
}

TEST_F(ProfileTest, NullKeyListsKeyNamesDoubleZeroTerminatedAndCut) {
  WriteFile("T.INI", "[Extensions]\r\ntxt=a\r\ndoc=b\r\nwri=c\r\n[Other]\r\nx=1\r\n");
  char buf[32];
  EXPECT_EQ(GetPrivateProfileString("extensions", nullptr, "", buf, sizeof buf, "T.INI"), 12);
  EXPECT_EQ(std::string(buf, 13), std::string("txt\0doc\0wri\0\0", 13));
  EXPECT_EQ(GetPrivateProfileString("Extensions", nullptr, "", buf, 7, "T.INI"), 5);
  EXPECT_EQ(std::string(buf, 7), std::string("txt\0d\0\0", 7));
  EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", buf, sizeof buf, "T.INI"), 17);
  EXPECT_EQ(std::string(buf, 18), std::string("Extensions\0Other\0\0", 18));
}

TEST_F(ProfileTest, WritesReplaceRemoveAndKeepTheRest) {
  WriteFile("T.INI", "; settings\n[a]\nx=1\ny=2\n\n[b]\nz=3\n");
  EXPECT_TRUE(WritePrivateProfileString("A", "x", "10", "T.INI"));
  EXPECT_TRUE(WritePrivateProfileString("a", "y", nullptr, "T.INI"));
  EXPECT_TRUE(WritePrivateProfileString("new", "k", "v", "T.INI"));
  EXPECT_EQ(ReadFile("T.INI"), "; settings\n[a]\nx=10\n\n[b]\nz=3\n\n[new]\nk=v\n");
  fs::permissions(m_dir / "T.INI", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(WritePrivateProfileString("b", nullptr, nullptr, "T.INI"));
  EXPECT_EQ(fs::status(m_dir / "T.INI").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile("T.INI"), "; settings\n[a]\nx=10\n\n[new]\nk=v\n");
  // Only the file itself remains: the new copy was renamed over it.
  int files = 0;
  for (auto& e : fs::directory_iterator(m_dir)) files += e.path().filename() == "T.INI" ? 0 : 1;
  EXPECT_EQ(files, 2);  // WIN.INI and SYSTEM.INI
}

TEST_F(ProfileTest, NewFilesGetCrLfAndWinIniFormsUseWinIni) {
  EXPECT_TRUE(WritePrivateProfileString("NUV for Windows", "Level", "2", "VELDIX.INI"));
  EXPECT_EQ(ReadFile("VELDIX.INI"), "[NUV for Windows]\r\nLevel=2\r\n");
  EXPECT_TRUE(WriteProfileString("Extensions", "txt", "notepad.exe ^.txt"));
  char buf[40];
  EXPECT_EQ(GetProfileString("EXTENSIONS", "TXT", "", buf, sizeof buf), 17);
  EXPECT_EQ(GetProfileInt("Extensions", "none", 3), 3u);
  EXPECT_NE(ReadFile("WIN.INI").find("[Extensions]\r\ntxt=notepad.exe ^.txt\r\n"),
            std::string::npos);
}

TEST_F(ProfileTest, AFileChangedByAnotherProgramIsReadAgain) {
  WriteFile("T.INI", "[s]\nk=1\n");
  EXPECT_EQ(GetPrivateProfileInt("s", "k", 0, "T.INI"), 1u);
  EXPECT_EQ(GetPrivateProfileInt("s", "k", 0, "T.INI"), 1u);
  WriteFile("T.INI", "[s]\nk=2\n");  // same size, possibly the same time stamp
  EXPECT_EQ(GetPrivateProfileInt("s", "k", 0, "T.INI"), 2u);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(GetPrivateProfileInt("s", "k", 0, "T.INI"), 2u);
  WriteFile("T.INI", "[s]\nk=3\n");
  EXPECT_EQ(GetPrivateProfileInt("s", "k", 0, "T.INI"), 3u);
}

TEST_F(ProfileTest, BareNamesFindAnExistingFileInAnyCase) {
  WriteFile("veldix.ini", "[NUV for Windows]\nFont=Mincho\n");
  char buf[32];
  GetPrivateProfileString("NUV for Windows", "Font", "System", buf, sizeof buf, "VELDIX.INI");
  EXPECT_STREQ(buf, "Mincho");
  // A DOS path cannot be opened when no resolver is installed.
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", "C:\\X.INI"));
}

}  // namespace
