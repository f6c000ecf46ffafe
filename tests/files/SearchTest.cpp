// The file search through the real program: the pattern dialog, the walk over the scanned
// tree below the current directory, the count message and the result dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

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
  std::vector<std::string> rawLines;  // its bytes as the list holds them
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
      for (const std::string& item : win::test::ListItems(d.dialog, 12)) {
        run.lines.push_back(win::ToUtf8(item));
        run.rawLines.push_back(item);
      }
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

namespace {

// The long-name view: the pattern matches host names as the DOS layer compares them, the
// lines show directories and files by their host names, whole.
TEST_F(SearchTest, TheLongNameViewMatchesAndListsHostNames) {
  Setting("LongName", "1");
  for (const char* f :
       {"Quarterly report number 1.txt", "Reports of the year 2026/REPORT-2.TXT",
        "Reports of the year 2026/café au lait.txt", "Reports of the year 2026/한국어.txt",
        "Reports of the year 2026/🎉 party.txt", "Reports of the year 2026/レポート一覧.txt",
        "Reports of the year 2026/notes.doc"})
    MakeFile(f, 1);
  const std::string dir = "C:\\Reports of the year 2026";
  struct Case {
    const char* pattern;
    Lines lines;
  } cases[] = {
      // In the order of the classic find: by DOS name.
      {"*report*", {"C:\\", "    Quarterly report number 1.txt", dir, "    REPORT-2.TXT"}},
      {"caf*.txt", {dir, "    café au lait.txt"}},
      {"*.TXT",
       {"C:\\", "    Quarterly report number 1.txt", dir, "    café au lait.txt",
        "    REPORT-2.TXT", "    🎉 party.txt", "    한국어.txt", "    レポート一覧.txt"}},
      {"レポート*", {dir, "    レポート一覧.txt"}},
      {"*party*", {dir, "    🎉 party.txt"}},
      {"quarterly report number*", {"C:\\", "    Quarterly report number 1.txt"}},
  };
  for (const Case& c : cases) {
    SearchRun run = Search(c.pattern);
    const auto files = std::count_if(c.lines.begin(), c.lines.end(),
                                     [](const std::string& l) { return l.rfind("    ", 0) == 0; });
    EXPECT_EQ(run.messages, Lines{std::to_string(files) + " 個のファイルが見つかりました"})
        << c.pattern;
    // The list holds the long-name lines in UTF-8 as they are drawn.
    EXPECT_EQ(run.rawLines, c.lines) << c.pattern;
  }
  // A pattern naming another directory is no file name.
  EXPECT_EQ(Search("Reports*\\*.txt").messages, Lines{"ファイル名が正しくありません"});
}

}  // namespace

namespace {

// The screen places of the result dialog: its list (client top-left and row height) and its
// OK button, read from a dump of a search.
struct ResultPlaces {
  int listLeft = 0, listTop = 0, okX = 0, okY = 0;
  static constexpr int kRow = 16;  // a line of the System font
  std::string LinePoint(int line) const {
    return std::to_string(listLeft + 40) + " " + std::to_string(listTop + line * kRow + kRow / 2);
  }
};

std::vector<int> Numbers(const std::string& rect) {
  std::vector<int> out;
  std::stringstream in(rect);
  for (std::string n; std::getline(in, n, ',');) out.push_back(std::stoi(n));
  return out;
}

class SearchOpenTest : public SearchTest {
 protected:
  void SetUp() override {
    SearchTest::SetUp();
    for (const char* f : {"ALPHA/X1.TXT", "ALPHA/X2.TXT", "ALPHA/X3.TXT", "BETA/X4.TXT"})
      MakeFile(f, 1);
  }
  // The search for `pattern` typed, its count box closed, then `keys` in the result dialog.
  std::vector<std::string> SearchThen(const char* pattern, const std::vector<std::string>& keys) {
    std::vector<std::string> script{"command 107", std::string("type \"") + pattern + "\"",
                                    "key Enter", "key Enter"};
    script.insert(script.end(), keys.begin(), keys.end());
    return script;
  }
  ResultPlaces Places() {
    Run(SearchThen("X*.TXT", {DumpLine(1), "key Escape", "quit"}));
    const std::string dump = DumpText(1);
    std::vector<int> list = Numbers(apptest::RectOf(dump, "LISTBOX"));
    std::vector<int> ok = Numbers(apptest::RectOf(dump, "BUTTON", "OK"));
    EXPECT_EQ(list.size(), 4u) << dump;
    EXPECT_EQ(ok.size(), 4u) << dump;
    ResultPlaces p;
    if (list.size() == 4 && ok.size() == 4) {
      p = {list[0] + 1, list[1] + 1, (ok[0] + ok[2]) / 2,
           (ok[1] + ok[3]) / 2};  // inside the border
    }
    win::test::ClearModalHistory();
    return p;
  }
};

// Lines: 0 "C:\ALPHA", 1-3 its files, 4 "C:\BETA", 5 "    X4.TXT". Down selects line 0 first.
TEST_F(SearchOpenTest, ADoubleClickOrEnterOnAFileLineOpensItsDirectoryAtTheFile) {
  const ResultPlaces at = Places();
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    int fileMode;
    std::string path;
    std::string cursorName;  // "" for the first entry
  } cases[] = {
      {"Enter on a file line",
       {"key Down", "key Down", "key Down", "key Enter"},
       1,
       "C:\\ALPHA",
       "X2.TXT"},
      {"a double click on a file line", {"dblclick " + at.LinePoint(5)}, 1, "C:\\BETA", "X4.TXT"},
      {"a double click on a directory line", {"dblclick " + at.LinePoint(4)}, 1, "C:\\BETA", ""},
      {"Enter on a directory line", {"key Down", "key Enter"}, 0, "", ""},
      {"the OK button on a file line",
       {"key Down", "key Down", "click " + std::to_string(at.okX) + " " + std::to_string(at.okY)},
       0,
       "",
       ""},
      {"Escape on a file line", {"key Down", "key Down", "key Escape"}, 0, "", ""},
  };
  for (const Case& c : cases) {
    filestest::Snapshot s;
    std::vector<std::string> keys = c.keys;
    keys.push_back(Probe(&s));
    keys.push_back("quit");
    Run(SearchThen("X*.TXT", keys));
    ASSERT_TRUE(s.taken) << c.what;
    EXPECT_EQ(s.fileMode, c.fileMode) << c.what;
    for (const win::test::ModalInfo& m : win::test::ModalHistory())
      EXPECT_TRUE(!m.messageBox || win::ToUtf8(m.text).find("個のファイル") != std::string::npos)
          << c.what << ": " << win::ToUtf8(m.text);
    win::test::ClearModalHistory();
    if (c.fileMode == 0) {
      EXPECT_EQ(s.treePath, "C:\\") << c.what;
      continue;
    }
    EXPECT_EQ(s.path, c.path) << c.what;
    EXPECT_EQ(s.treePath, c.path) << c.what;
    ASSERT_GE(s.cursor, 0) << c.what;
    ASSERT_LT(s.cursor, static_cast<int>(s.names.size())) << c.what;
    EXPECT_EQ(c.cursorName.empty() ? s.cursor : -1, c.cursorName.empty() ? 0 : -1) << c.what;
    if (!c.cursorName.empty()) {
      EXPECT_EQ(s.names[s.cursor], c.cursorName) << c.what;
    }
  }
}

// The long-name view opens the file of the host name chosen.
TEST_F(SearchOpenTest, EnterOnAHostNameOpensThatFile) {
  Setting("LongName", "1");
  MakeFile("ALPHA/Quarterly report.txt", 1);
  filestest::Snapshot s;
  Run(SearchThen("*report*", {"key Down", "key Down", "key Enter", Probe(&s), "quit"}));
  ASSERT_TRUE(s.taken);
  EXPECT_EQ(s.fileMode, 1);
  EXPECT_EQ(s.path, "C:\\ALPHA");
  ASSERT_GE(s.cursor, 0);
  ASSERT_LT(s.cursor, static_cast<int>(s.names.size()));
  EXPECT_EQ(s.names[s.cursor].substr(0, 6), "QUARTE") << s.Listing();
}

// The directory of a result removed while the results are shown: a message naming it as the
// list did, and the program stays where it was.
TEST_F(SearchOpenTest, AResultWhoseDirectoryIsGoneSaysSoAndOpensNothing) {
  struct Case {
    const char* longName;  // the LongName setting
    const char* dir;       // below C:, holding the only match
    std::string message;
  } cases[] = {
      {"0", "ALPHA", "C:\\ALPHA\nディレクトリが見つかりません"},
      {"1", "Gone folder", "C:\\Gone folder\nディレクトリが見つかりません"},
  };
  for (const Case& c : cases) {
    Setting("LongName", c.longName);
    MakeFile(std::string(c.dir) + "/ONLY.DOC", 1);
    win::test::OnModalDialog({13, ""}, [this, &c](const win::test::ModalInfo&) {
      std::filesystem::remove_all(DriveC() / c.dir);
    });
    filestest::Snapshot s;
    Run(SearchThen("ONLY.DOC",
                   {"key Down", "key Down", "key Enter", "key Enter", Probe(&s), "quit"}));
    ASSERT_TRUE(s.taken) << c.dir;
    EXPECT_EQ(s.fileMode, 0) << c.dir;
    EXPECT_EQ(s.treePath, "C:\\") << c.dir;
    std::vector<std::string> boxes;
    for (const win::test::ModalInfo& m : win::test::ModalHistory())
      if (m.messageBox) boxes.push_back(win::ToUtf8(m.text));
    EXPECT_EQ(boxes, (Lines{"1 個のファイルが見つかりました", c.message})) << c.dir;
    win::test::ClearModalHistory();
  }
}

}  // namespace

namespace {

// Host names Shift-JIS lacks are drawn as themselves and dumped in UTF-8; a line wider than
// the list is drawn cut with "…", and the list holds it whole.
TEST_F(SearchTest, TheLongNameResultsAreDrawnAndDumpedInUtf8) {
  Setting("LongName", "1");
  const std::string wide =
      "🎉 a party of a name much longer than the list is wide, cut with an ellipsis.txt";
  for (const std::string& f :
       {std::string("Résumés et lettres/café crème.txt"),
        std::string("Résumés et lettres/한국어 문서.txt"),
        std::string("Résumés et lettres/Quarterly results of the northern region.txt"),
        "Résumés et lettres/" + wide})
    MakeFile(f, 1);
  Lines items;
  win::test::OnModalDialog({13, ""}, [&items](const win::test::ModalInfo& d) {
    items = win::test::ListItems(d.dialog, 12);
  });
  Run({"command 107", "type *.txt", "key Enter", "key Enter", "key Down", "key Down",
       ShotLine("search-long-names.png"), DumpLine(1), "key Escape", "quit"});
  EXPECT_NE(std::find(items.begin(), items.end(), "    " + wide), items.end());
  const std::string dump = DumpText(1);
  for (const char* line :
       {"\"C:\\\\Résumés et lettres\"", "\"    café crème.txt\"", "\"    한국어 문서.txt\"",
        "\"    Quarterly results of the northern region.txt\"",
        "\"    🎉 a party of a name much longer than the list is w…\""})
    EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
}

}  // namespace
