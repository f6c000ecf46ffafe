#include <gtest/gtest.h>
#include <unistd.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/dos/Dos.h"
#include "platform/win/dlg/CommDlg.h"
#include "tests/platform/dlg/DialogFixture.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::DialogFixture;
using dlgtest::Sjis;
using namespace win::dlg;

// Drive C: is a small tree made per test; A: is a floppy drive with no disk.
class OpenFileTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_base = fs::temp_directory_path() /
             (std::string("nuvw-dlg-") + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(m_base);
    fs::create_directories(m_base / "windir");
    fs::create_directories(m_base / "c" / "docs" / "sub");
    for (const char* f : {"readme.txt", "memo.doc", "notes.txt", "表ソ.txt"})
      std::ofstream(m_base / "c" / "docs" / fs::u8path(f)) << "x";
    std::ofstream(m_base / "c" / "autoexec.bat") << "x";
    setenv("NUVW_WINDIR", (m_base / "windir").c_str(), 1);
    std::ofstream ini(m_base / "windir" / "SYSTEM.INI", std::ios::binary);
    ini << "[Drives]\r\nC=" << (m_base / "c").string() << "\r\nA=" << (m_base / "nofloppy").string()
        << ",removable\r\n";
    ini.close();
    dos::ReloadDrives();
    dos::_chdrive(3);
    dos::_chdir("C:\\");
  }
  void TearDown() override {
    DialogFixture::TearDown();
    unsetenv("NUVW_WINDIR");
    dos::ReloadDrives();
    fs::remove_all(m_base);
  }
  OPENFILENAME Ofn(const char* initial, DWORD flags) {
    std::strcpy(m_file, initial);
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = m_frame;
    m_filter = Sjis("テキスト (*.TXT)") + '\0' + "*.TXT" + '\0' + Sjis("すべて (*.*)") + '\0' +
               "*.*" + '\0' + '\0';
    ofn.lpstrFilter = m_filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = m_file;
    ofn.nMaxFile = sizeof m_file;
    ofn.lpstrDefExt = "*";
    ofn.Flags = flags;
    return ofn;
  }
  fs::path m_base;
  char m_file[80] = {};
  std::string m_filter;
};

TEST_F(OpenFileTest, StartsInTheInitialNamesDirectoryAndReturnsTheFullPath) {
  std::vector<std::string> files, dirs, drives;
  std::string dirText, edit;
  bool readOnlyShown = true;
  win::test::OnModalDialog({kOpenFileTemplate, ""}, [&](const win::test::ModalInfo& m) {
    files = win::test::ListItems(m.dialog, kFileList);
    dirs = win::test::ListItems(m.dialog, kDirList);
    drives = win::test::ListItems(m.dialog, kDriveCombo);
    dirText = win::test::ItemText(m.dialog, kDirText);
    edit = win::test::ItemText(m.dialog, kFileNameEdit);
    readOnlyShown = win::test::IsItemVisible(m.dialog, kReadOnlyCheck);
    EXPECT_EQ(m.caption, Sjis("ファイルを開く"));
  });
  QueueScriptLines({"key Enter"});
  OPENFILENAME ofn = Ofn("C:\\DOCS\\README.TXT", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
  ASSERT_TRUE(GetOpenFileName(&ofn));
  EXPECT_STREQ(m_file, "C:\\DOCS\\README.TXT");
  EXPECT_EQ(ofn.nFileOffset, 8);
  EXPECT_EQ(ofn.nFileExtension, 15);
  EXPECT_EQ(files, (std::vector<std::string>{"notes.txt", "readme.txt", Sjis("表ソ.txt")}));
  EXPECT_EQ(dirs, (std::vector<std::string>{"c:\\", "  docs", "    sub"}));
  EXPECT_EQ(drives, (std::vector<std::string>{"a:", "c:"}));
  EXPECT_EQ(dirText, "c:\\docs");
  EXPECT_EQ(edit, "README.TXT");
  EXPECT_FALSE(readOnlyShown);
}

TEST_F(OpenFileTest, TypedPatternsFilterDirectoriesAreEnteredNamesAreChecked) {
  struct Case {
    std::vector<std::string> typed;  // each line typed into the name edit, then Enter
    const char* result;              // null: cancelled in the end
    const char* message;             // a message box that must have come up, or null
  };
  const Case cases[] = {
      {{"*.DOC", "memo.doc"}, "C:\\DOCS\\MEMO.DOC", nullptr},
      {{".."}, nullptr, nullptr},
      {{"..\\AUTOEXEC.BAT"}, "C:\\AUTOEXEC.BAT", nullptr},
      {{"sub", "..\\notes.txt"}, "C:\\DOCS\\NOTES.TXT", nullptr},
      {{"表ソ.txt"}, "C:\\DOCS\\表ソ.TXT", nullptr},  // trail bytes 0x5C are no separators
      {{"nothere.txt"}, nullptr, "ファイルが見つかりません。"},
      {{"NOPE\\x.txt"}, nullptr, "パスが見つかりません。"},
      {{"readme"}, nullptr, nullptr},  // README.* is a pattern: the list shows README.TXT
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    for (const std::string& t : c.typed) {
      lines.push_back("key Home");
      lines.push_back("key Shift+End");
      lines.push_back("type " + testkit::QuoteScriptWord(t));
      lines.push_back("key Enter");
    }
    win::test::ClearModalHistory();
    win::test::ClearModalDialogHandlers();
    std::string shown;
    win::test::OnModalDialog({0, Sjis("ファイルを開く"), true}, [&](const win::test::ModalInfo& m) {
      shown = m.text;
      win::test::PressButton(m.dialog, IDOK);
    });
    DuringModal(lines, nullptr, {"key Escape"});
    OPENFILENAME ofn = Ofn("C:\\DOCS\\", OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
    BOOL ok = GetOpenFileName(&ofn);
    std::string label = c.typed.back();
    if (c.result) {
      EXPECT_TRUE(ok) << label;
      EXPECT_EQ(std::string(m_file), Sjis(c.result)) << label;
    } else {
      EXPECT_FALSE(ok) << label;
      EXPECT_EQ(CommDlgExtendedError(), 0u) << label;
    }
    if (c.message) {
      EXPECT_NE(win::ToUtf8(shown).find(c.message), std::string::npos) << label << shown;
    } else {
      EXPECT_EQ(shown, "") << label;
    }
    win::test::ClearModalDialogHandlers();
  }
}

TEST_F(OpenFileTest, ErrorsComeBackThroughCommDlgExtendedError) {
  OPENFILENAME bad = Ofn("", 0);
  bad.lStructSize = 10;
  EXPECT_FALSE(GetOpenFileName(&bad));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));

  OPENFILENAME small = Ofn("C:\\DOCS\\README.TXT", OFN_FILEMUSTEXIST);
  small.nMaxFile = 10;
  QueueScriptLines({"key Enter"});
  EXPECT_FALSE(GetOpenFileName(&small));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
}

TEST_F(OpenFileTest, TypeComboChangesTheListAndADriveWithoutADiskSaysSo) {
  std::vector<std::string> all;
  std::string message;
  win::test::OnModalDialog({kOpenFileTemplate, ""}, [&](const win::test::ModalInfo& m) {
    win::test::SelectListItem(m.dialog, kTypeCombo, 1);
    all = win::test::ListItems(m.dialog, kFileList);
    win::test::OnModalDialog({0, "", true}, [&](const win::test::ModalInfo& box) {
      message = box.text;
      win::test::PressButton(box.dialog, IDOK);
    });
    win::test::SelectListItem(m.dialog, kDriveCombo, 0);  // a:
    win::test::PressButton(m.dialog, IDCANCEL);
  });
  OPENFILENAME ofn = Ofn("C:\\DOCS\\", 0);
  EXPECT_FALSE(GetOpenFileName(&ofn));
  EXPECT_EQ(all.size(), 4u);
  EXPECT_NE(win::ToUtf8(message).find("準備ができていません"), std::string::npos) << message;
}

class ChooseFontTest : public DialogFixture {};

TEST_F(ChooseFontTest, StartsFromTheLogFontAndReturnsTheChoice) {
  LOGFONT lf{};
  lf.lfHeight = -16;
  std::strcpy(lf.lfFaceName, "System");
  std::vector<std::string> faces;
  int faceSel = -1;
  std::string size;
  win::test::OnModalDialog({kFontTemplate, ""}, [&](const win::test::ModalInfo& m) {
    faces = win::test::ListItems(m.dialog, kFaceList);
    faceSel = win::test::ListSelection(m.dialog, kFaceList);
    size = win::test::ListItems(
        m.dialog, kSizeList)[static_cast<size_t>(win::test::ListSelection(m.dialog, kSizeList))];
    win::test::SelectListItem(m.dialog, kStyleList, 1);
    std::vector<std::string> sizes = win::test::ListItems(m.dialog, kSizeList);
    auto at = std::find(sizes.begin(), sizes.end(), "16");
    win::test::SelectListItem(m.dialog, kSizeList, static_cast<int>(at - sizes.begin()));
    win::test::PressButton(m.dialog, IDOK);
  });
  CHOOSEFONT cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = m_frame;
  cf.lpLogFont = &lf;
  cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_FORCEFONTEXIST;
  ASSERT_TRUE(ChooseFont(&cf));
  ASSERT_FALSE(faces.empty());
  EXPECT_EQ(faces[static_cast<size_t>(faceSel)], "System");
  EXPECT_EQ(size, "12");  // 16 pixels are 12 points
  EXPECT_STREQ(lf.lfFaceName, "System");
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfHeight, -21);
  EXPECT_EQ(cf.iPointSize, 160);
}

TEST_F(ChooseFontTest, CancelAndErrors) {
  LOGFONT lf{};
  std::strcpy(lf.lfFaceName, "Keep");
  CHOOSEFONT cf{};
  cf.lStructSize = sizeof cf;
  cf.lpLogFont = &lf;
  cf.Flags = CF_SCREENFONTS;
  QueueScriptLines({"key Escape"});
  EXPECT_FALSE(ChooseFont(&cf));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_STREQ(lf.lfFaceName, "Keep");

  cf.Flags = CF_PRINTERFONTS;
  EXPECT_FALSE(ChooseFont(&cf));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CFERR_NOFONTS));
  cf.Flags = CF_SCREENFONTS | CF_LIMITSIZE;
  cf.nSizeMin = 20;
  cf.nSizeMax = 10;
  EXPECT_FALSE(ChooseFont(&cf));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CFERR_MAXLESSTHANMIN));
  cf.lStructSize = 3;
  EXPECT_FALSE(ChooseFont(&cf));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
}

}  // namespace

namespace {

std::string ShotPath(const char* name) {
  const char* dir = std::getenv("NUVW_SHOT_DIR");
  std::string base = dir ? dir : ::testing::TempDir();
  if (!base.empty() && base.back() != '/') base += '/';
  return base + name;
}

TEST_F(OpenFileTest, Screenshot) {
  DuringModal({"screenshot " + testkit::QuoteScriptWord(ShotPath("open-file.png"))}, nullptr,
              {"key Escape"});
  OPENFILENAME ofn = Ofn("C:\\DOCS\\README.TXT", OFN_HIDEREADONLY);
  EXPECT_FALSE(GetOpenFileName(&ofn));
  EXPECT_TRUE(fs::exists(ShotPath("open-file.png")));
}

TEST_F(ChooseFontTest, Screenshot) {
  LOGFONT lf{};
  lf.lfHeight = -16;
  std::strcpy(lf.lfFaceName, "System");
  CHOOSEFONT cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = m_frame;
  cf.lpLogFont = &lf;
  cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  DuringModal({"screenshot " + testkit::QuoteScriptWord(ShotPath("choose-font.png"))}, nullptr,
              {"key Escape"});
  EXPECT_FALSE(ChooseFont(&cf));
  EXPECT_TRUE(fs::exists(ShotPath("choose-font.png")));
}

}  // namespace
