// The file search through the real program: the pattern dialog, the walk over the scanned
// tree below the current directory, the count message and the result dialog.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/user/TestHooks.h"
#include "tests/files/FileScreenFixture.h"

namespace {

struct SearchRun {
  std::vector<std::string> messages;  // message box texts in order, UTF-8
  std::vector<std::string> lines;     // the result dialog's list, UTF-8
  bool resultShown = false;
};

class SearchTest : public filestest::FileScreenTest {
 protected:
  // Moves through the tree with `keys`, then searches for `pattern` (Cancel when null).
  SearchRun Search(const char* pattern, const std::vector<std::string>& keys = {}) {
    SearchRun run;
    win::test::ClearModalDialogHandlers();
    win::test::ClearModalHistory();
    win::test::OnModalDialog({32514, ""}, [pattern](const win::test::ModalInfo& d) {
      if (pattern) win::test::SetItemText(d.dialog, 102, win::ToCp932(pattern));
      win::test::PressButton(d.dialog, pattern ? IDOK : IDCANCEL);
    });
    win::test::OnModalDialog({13, ""}, [&run](const win::test::ModalInfo& d) {
      run.resultShown = true;
      for (const std::string& item : win::test::ListItems(d.dialog, 12))
        run.lines.push_back(win::ToUtf8(item));
      win::test::PressButton(d.dialog, IDOK);
    });
    for (int i = 0; i < 3; ++i) {
      win::test::OnModalDialog({0, "", true}, [&run](const win::test::ModalInfo& d) {
        run.messages.push_back(win::ToUtf8(d.text));
        win::test::PressButton(d.dialog, IDOK);
      });
    }
    std::vector<std::string> script = keys;
    script.push_back("command 107");
    script.push_back("quit");
    Run(script);
    win::test::ClearModalDialogHandlers();
    return run;
  }
  void MakeFixture() {
    for (const char* f :
         {"ROOT.TXT", "ALPHA/X1.TXT", "ALPHA/X2.TXT", "ALPHA/X3.TXT", "ALPHA/NOTE.DOC",
          "ALPHA/DEEP/X9.TXT", "ALPHA/DEEP/DEEPER/X8.TXT", "BETA/Y.TXT", "BETA/LEAF/X5.TXT"})
      MakeFile(f, 1);
  }
};

using Lines = std::vector<std::string>;

TEST_F(SearchTest, SearchesTheScannedTreeBelowTheCurrentDirectory) {
  MakeFixture();
  Setting("Level", "2");  // DEEPER, at level 3, is not in the tree
  struct Case {
    const char* where;
    std::vector<std::string> keys;
    std::string count;
    Lines lines;
  } cases[] = {
      {"the root",
       {},
       "5 個のファイルが見つかりました",
       {"C:\\ALPHA", "    X1.TXT", "    X2.TXT", "    X3.TXT", "C:\\ALPHA\\DEEP", "    X9.TXT",
        "C:\\BETA\\LEAF", "    X5.TXT"}},
      {"a directory with a subdirectory",
       {"key Down"},
       "4 個のファイルが見つかりました",
       {"C:\\ALPHA", "    X1.TXT", "    X2.TXT", "    X3.TXT", "C:\\ALPHA\\DEEP", "    X9.TXT"}},
      {"a leaf",
       {"key Down", "key Right", "key Down"},
       "1 個のファイルが見つかりました",
       {"C:\\BETA\\LEAF", "    X5.TXT"}},
  };
  for (const Case& c : cases) {
    SearchRun run = Search("X*.TXT", c.keys);
    EXPECT_EQ(run.lines, c.lines) << c.where;
    EXPECT_EQ(run.messages, Lines{c.count}) << c.where;
  }
}

TEST_F(SearchTest, CountsMatchesAndFindsThemInTheRoot) {
  MakeFixture();
  Setting("Level", "1");
  struct Case {
    const char* pattern;
    std::string count;
    Lines lines;
  } cases[] = {
      {"*.TXT",
       "5 個のファイルが見つかりました",
       {"C:\\", "    ROOT.TXT", "C:\\ALPHA", "    X1.TXT", "    X2.TXT", "    X3.TXT", "C:\\BETA",
        "    Y.TXT"}},
      {"NOTE.DOC", "1 個のファイルが見つかりました", {"C:\\ALPHA", "    NOTE.DOC"}},
      {"NONE.*", "0 個のファイルが見つかりました", {}},
  };
  for (const Case& c : cases) {
    SearchRun run = Search(c.pattern);
    EXPECT_EQ(run.messages, Lines{c.count}) << c.pattern;
    EXPECT_EQ(run.lines, c.lines) << c.pattern;
    EXPECT_EQ(run.resultShown, !c.lines.empty()) << c.pattern;
  }
}

TEST_F(SearchTest, FiveHundredLinesEndTheSearchWithAMessage) {
  for (int i = 0; i < 300; ++i) {
    char name[32];
    snprintf(name, sizeof name, "D%03d/HIT.TXT", i);
    MakeFile(name, 1);
  }
  SearchRun run = Search("HIT.TXT");
  EXPECT_EQ(run.messages,
            (Lines{"全てのファイルを検索できませんでした", "250 個のファイルが見つかりました"}));
  ASSERT_EQ(run.lines.size(), 500u);
  EXPECT_EQ(run.lines.front(), "C:\\D000");
  EXPECT_EQ(run.lines.back(), "    HIT.TXT");
  EXPECT_EQ(run.lines[498], "C:\\D249");
}

// Each directory is searched with its path, a backslash and the pattern: "*.*" after a
// directory of 75 bytes fills the 80-byte buffer; after one of 76 that directory cannot be
// searched, so the walk leaves it out, goes on, and says that not every file was searched.
TEST_F(SearchTest, ADirectoryIsSearchedOnlyWhenItsSearchPathFits) {
  struct Case {
    size_t length;  // of the deep directory's DOS path
    char first;     // a tree of its own for each case
    Lines messages;
  } cases[] = {
      {75, 'A', {"2 個のファイルが見つかりました"}},
      {76, 'K', {"全てのファイルを検索できませんでした", "1 個のファイルが見つかりました"}}};
  for (const Case& c : cases) {
    const std::string dir = MakeDeepDir(c.length, c.first);
    MakeFile(dir + "/DEEP.TXT", 1);
    MakeFile("ROOT.TXT", 1);
    SearchRun run = Search("*.*");
    EXPECT_EQ(run.messages, c.messages) << c.length;
    ASSERT_FALSE(run.lines.empty()) << c.length;
    EXPECT_EQ(run.lines.back(), c.messages.size() == 1 ? "    DEEP.TXT" : "    ROOT.TXT")
        << c.length;
    RemoveDeepDir(dir);
  }
}

TEST_F(SearchTest, CancelAnEmptyPatternOrABadOneSearchesNothing) {
  MakeFixture();
  struct Case {
    const char* what;
    const char* pattern;
    Lines messages;
  } cases[] = {
      {"Cancel", nullptr, {}},
      {"an empty pattern", "", {}},
      {"a name too long", "TOOLONGNAME.TXT", {"ファイル名が正しくありません"}},
      {"two dots", "A.B.C", {"ファイル名が正しくありません"}},
  };
  for (const Case& c : cases) {
    SearchRun run = Search(c.pattern);
    EXPECT_EQ(run.messages, c.messages) << c.what;
    EXPECT_FALSE(run.resultShown) << c.what;
  }
}

}  // namespace

namespace {

TEST_F(SearchTest, ScreenshotsOfTheCountAndTheResult) {
  MakeFixture();
  Run({"command 107", "type X*.TXT", ShotLine("search-pattern.png"), "key Enter",
       ShotLine("search-count.png"), "key Enter", ShotLine("search-result.png"), DumpLine(1),
       "key Escape", "quit"});
  std::string dump = DumpText(1);
  EXPECT_NE(dump.find("\"C:\\\\ALPHA\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"    X1.TXT\""), std::string::npos) << dump;
}

}  // namespace

namespace {

TEST_F(SearchTest, CommandsThatArriveDuringTheWalkFindTheFrameBusy) {
  MakeFixture();
  win::test::OnModalDialog({32514, ""}, [](const win::test::ModalInfo& d) {
    // Queued now, dispatched by the walk: the tree output must not start meanwhile.
    PostMessage(GetWindow(d.dialog, GW_OWNER), WM_COMMAND, 163, 0);
    win::test::SetItemText(d.dialog, 102, "*.TXT");
    win::test::PressButton(d.dialog, IDOK);
  });
  for (int i = 0; i < 2; ++i) {
    win::test::OnModalDialog({0, "", true}, [](const win::test::ModalInfo& d) {
      win::test::PressButton(d.dialog, IDOK);
    });
  }
  win::test::OnModalDialog(
      {13, ""}, [](const win::test::ModalInfo& d) { win::test::PressButton(d.dialog, IDOK); });
  win::test::OnModalDialog(
      {235, ""}, [](const win::test::ModalInfo& d) { win::test::PressButton(d.dialog, IDCANCEL); });
  Run({"command 107", "command 163", "quit"});
  std::vector<int> templates;
  for (const win::test::ModalInfo& m : win::test::ModalHistory())
    if (!m.messageBox) templates.push_back(m.templateId);
  // Only the second tree output, after the search, opened its dialog.
  EXPECT_EQ(templates, (std::vector<int>{32514, 13, 235}));
}

}  // namespace

namespace {

TEST_F(SearchTest, ClosingTheProgramDuringTheWalkEndsTheSearchQuietly) {
  MakeFixture();
  win::test::OnModalDialog({32514, ""}, [](const win::test::ModalInfo& d) {
    PostMessage(GetWindow(d.dialog, GW_OWNER), WM_COMMAND, 24340, 0);
    win::test::SetItemText(d.dialog, 102, "*.TXT");
    win::test::PressButton(d.dialog, IDOK);
  });
  EXPECT_EQ(Run({"command 107"}), 0);
  for (const win::test::ModalInfo& m : win::test::ModalHistory())
    EXPECT_FALSE(m.messageBox) << "no count after the frame closed: " << win::ToUtf8(m.text);
}

}  // namespace

namespace {

TEST_F(SearchTest, NoMemoryForTheResultLinesAsksNothing) {
  MakeFixture();
  // The version box is the moment after start-up to make the next large allocation fail.
  win::test::OnModalDialog({4, ""}, [](const win::test::ModalInfo& d) {
    win::test::FailNextAllocationOfAtLeast(40000);
    win::test::PressButton(d.dialog, IDOK);
  });
  std::vector<std::string> messages;
  win::test::OnModalDialog({0, "", true}, [&messages](const win::test::ModalInfo& d) {
    messages.push_back(win::ToUtf8(d.text));
    win::test::PressButton(d.dialog, IDOK);
  });
  win::test::ClearModalHistory();
  Run({"command 103", "command 107", "quit"});
  win::test::ResetAllocationFailures();
  EXPECT_EQ(messages, std::vector<std::string>{"メモリが足りません"});
  for (const win::test::ModalInfo& m : win::test::ModalHistory())
    EXPECT_NE(m.templateId, 32514) << "no pattern is asked for";
}

}  // namespace
