// The tree written to a text file through the real program: dialog 235, both forms, the
// check box kept for the run, and the failures.
#include <gtest/gtest.h>
#include <strings.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos/Dos.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/tree/TreeFixture.h"

namespace {

constexpr int kNameEdit = 231;
constexpr int kFullPathBox = 232;

struct Dialog235 {
  std::string proposed;  // UTF-8
  bool checked = false;
};

class TreeOutputTest : public treetest::TreeFixture {
 protected:
  void SetUp() override {
    TreeFixture::SetUp();
    win::test::ClearModalDialogHandlers();
    win::test::ClearModalHistory();
  }
  // Answers the next dialog 235: what it showed goes to `seen`; `name` (a DOS path) and the
  // check box are set unless `name` is null, which cancels.
  void Answer(Dialog235* seen, const char* name, bool fullPath) {
    win::test::OnModalDialog({235, ""}, [=](const win::test::ModalInfo& d) {
      seen->proposed = win::ToUtf8(win::test::ItemText(d.dialog, kNameEdit));
      seen->checked = win::test::IsItemChecked(d.dialog, kFullPathBox);
      if (!name) {
        win::test::PressButton(d.dialog, IDCANCEL);
        return;
      }
      win::test::SetItemText(d.dialog, kNameEdit, win::ToCp932(name));
      win::test::SetItemChecked(d.dialog, kFullPathBox, fullPath);
      win::test::PressButton(d.dialog, IDOK);
    });
  }
  // The file of C:\ named `dosName`: the platform gives new files lower-case host names.
  std::string Read(const std::string& dosName) {
    std::filesystem::path found;
    for (const auto& e : std::filesystem::directory_iterator(DriveC()))
      if (strcasecmp(e.path().filename().c_str(), dosName.c_str()) == 0) found = e.path();
    if (found.empty()) return "";
    std::ifstream in(found, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void MakeFixture() {
    MakeDirs({"ALPHA/ONE/DEEP", "ALPHA/TWO", "BETA/LEAF"});
    Setting("Level", "3");
  }
};

TEST_F(TreeOutputTest, WritesTheTreeBelowTheCurrentDirectoryInBothForms) {
  MakeFixture();
  struct Case {
    const char* where;
    std::vector<std::string> keys;
    bool fullPath;
    std::string text;
  } cases[] = {
      {"the root, indented",
       {},
       false,
       "C:\\\r\n\tALPHA\r\n\t\tONE\r\n\t\t\tDEEP\r\n\t\tTWO\r\n\tBETA\r\n\t\tLEAF\r\n"},
      {"the root, full paths",
       {},
       true,
       "C:\\\r\nC:\\ALPHA\r\nC:\\ALPHA\\ONE\r\nC:\\ALPHA\\ONE\\DEEP\r\nC:\\ALPHA\\TWO\r\n"
       "C:\\BETA\r\nC:\\BETA\\LEAF\r\n"},
      {"level 2, indented", {"key Down", "key Down"}, false, "\t\tONE\r\n\t\t\tDEEP\r\n"},
      {"level 2, full paths",
       {"key Down", "key Down"},
       true,
       "C:\\ALPHA\\ONE\r\nC:\\ALPHA\\ONE\\DEEP\r\n"},
      {"a leaf", {"key Down", "key Right", "key Down"}, true, "C:\\BETA\\LEAF\r\n"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(DriveC() / "out.txt");
    Dialog235 seen;
    Answer(&seen, "C:\\OUT.TXT", c.fullPath);
    std::vector<std::string> script = c.keys;
    script.insert(script.end(), {"command 163", "quit"});
    Run(script);
    EXPECT_EQ(Read("OUT.TXT"), c.text) << c.where;
  }
}

TEST_F(TreeOutputTest, ProposesANameAndKeepsTheCheckBoxForTheRunOnly) {
  MakeFixture();
  Dialog235 first, second, afterRestart, below;
  Answer(&first, "C:\\OUT.TXT", true);
  Answer(&second, nullptr, false);
  Run({"command 163", "command 163", "quit"});
  Answer(&afterRestart, nullptr, false);
  Answer(&below, nullptr, false);
  Run({"command 163", "key Down", "command 163", "quit"});
  EXPECT_EQ(first.proposed, "C:\\TREE.TXT") << "no doubled backslash at a root";
  EXPECT_FALSE(first.checked);
  EXPECT_TRUE(second.checked) << "remembered within the run";
  EXPECT_FALSE(afterRestart.checked) << "not after a restart";
  EXPECT_EQ(below.proposed, "C:\\ALPHA\\TREE.TXT");
  // A cancelled dialog writes nothing.
  EXPECT_EQ(Read("OUT.TXT"),
            "C:\\\r\nC:\\ALPHA\r\nC:\\ALPHA\\ONE\r\nC:\\ALPHA\\ONE\\DEEP\r\n"
            "C:\\ALPHA\\TWO\r\nC:\\BETA\r\nC:\\BETA\\LEAF\r\n");
}

// A proposed name longer than the edit's 79 characters is reported as too long, never cut
// to another file's name; one that fits is proposed whole.
TEST_F(TreeOutputTest, AProposedNameTooLongForTheEditIsReported) {
  std::string dir;  // levels of 8 bytes below "C:\"
  for (int i = 0; i < 8; ++i) dir += (i ? "/" : "") + std::string(8, static_cast<char>('P' + i));
  MakeDirs({dir});
  Setting("Level", "9");
  struct Case {
    int downs;  // from the root
    bool fits;
  } cases[] = {{7, true}, {8, false}};  // "\TREE.TXT" after 65 and after 74 characters
  for (const Case& c : cases) {
    win::test::ClearModalHistory();
    Dialog235 seen;
    Answer(&seen, nullptr, false);
    std::vector<std::string> messages;
    win::test::OnModalDialog({0, "", true}, [&messages](const win::test::ModalInfo& d) {
      messages.push_back(win::ToUtf8(d.text));
      win::test::PressButton(d.dialog, IDOK);
    });
    std::vector<std::string> script(c.downs, "key Down");
    script.insert(script.end(), {"command 163", "quit"});
    Run(script);
    win::test::ClearModalDialogHandlers();
    if (c.fits) {
      EXPECT_EQ(seen.proposed.size(), 74u) << seen.proposed;
      EXPECT_EQ(seen.proposed.substr(65), "\\TREE.TXT");
      EXPECT_TRUE(messages.empty());
    } else {
      EXPECT_EQ(seen.proposed, "") << "no dialog";
      EXPECT_EQ(messages, std::vector<std::string>{"ディレクトリ名が長すぎます"});
    }
  }
}

TEST_F(TreeOutputTest, AFileThatCannotBeOpenedIsReportedAndNothingIsWritten) {
  MakeFixture();
  std::ofstream(DriveC() / "BUSY.TXT") << "kept";
  int other = -1;
  ASSERT_EQ(dos::_dos_open("C:\\BUSY.TXT", dos::OPEN_READ | dos::SH_DENYNO, &other), 0u);
  std::vector<std::string> messages;
  auto record = [&messages](const win::test::ModalInfo& d) {
    messages.push_back(win::ToUtf8(d.text));
    win::test::PressButton(d.dialog, IDOK);
  };
  Dialog235 busy, missing;
  Answer(&busy, "C:\\BUSY.TXT", false);
  win::test::OnModalDialog({0, "", true}, record);
  Answer(&missing, "C:\\NO\\SUCH\\DIR\\OUT.TXT", false);
  win::test::OnModalDialog({0, "", true}, record);
  Run({"command 163", "command 163", "quit"});
  dos::_dos_close(other);
  EXPECT_EQ(messages, (std::vector<std::string>{"ファイルのオープンができませんでした(-1)",
                                                "ファイルのオープンができませんでした(-1)"}));
  EXPECT_EQ(Read("BUSY.TXT"), "kept");
}

}  // namespace

namespace {

TEST_F(TreeOutputTest, ScreenshotOfTheDialog) {
  MakeFixture();
  Run({"key Down", "command 163", ShotLine("tree-output.png"), DumpLine(1), "key Escape", "quit"});
  EXPECT_NE(DumpText(1).find("C:\\\\ALPHA\\\\TREE.TXT"), std::string::npos) << DumpText(1);
}

}  // namespace

namespace {

TEST_F(TreeOutputTest, BrowseReplacesTheName) {
  MakeFixture();
  std::string browseCaption, browseStart;
  win::test::OnModalDialog({1536, ""}, [&](const win::test::ModalInfo& d) {
    browseCaption = win::ToUtf8(d.caption);
    browseStart = win::test::ItemText(d.dialog, 1152);
    win::test::SetItemText(d.dialog, 1152, "C:\\PICKED.TXT");
    win::test::PressButton(d.dialog, IDOK);
  });
  std::string afterBrowse;
  win::test::OnModalDialog({235, ""}, [&](const win::test::ModalInfo& d) {
    win::test::PressButton(d.dialog, 233);
    afterBrowse = win::test::ItemText(d.dialog, kNameEdit);
    win::test::PressButton(d.dialog, IDOK);
  });
  Run({"command 163", "quit"});
  EXPECT_EQ(browseCaption, "ツリー出力用ファイル名の参照");
  EXPECT_EQ(browseStart, "*.*");
  EXPECT_EQ(afterBrowse, "C:\\PICKED.TXT");
  EXPECT_EQ(Read("PICKED.TXT").substr(0, 5), "C:\\\r\n");
}

}  // namespace
