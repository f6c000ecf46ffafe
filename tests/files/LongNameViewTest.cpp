// Host names on the file screen and in the tree-mode file pane, through the real program:
// the classic view's path bar naming the cursor file, the long-name view's one name column,
// its sorting, marking and display mask by host name, and characters Shift-JIS lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos/Dos.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/gdi/FallbackFonts.h"
#include "platform/win/user/Screen.h"
#include "tests/ops/OpsFixture.h"
#include "tests/support/DumpText.h"

namespace fs = std::filesystem;
using filestest::Snapshot;

namespace {

constexpr const char* kFileList = "NUV for Windows FILE";
constexpr const char* kFilePane = "NUV for WindowsFILEVIEW";
constexpr const char* kArrow = "\xE2\x86\x92 ";  // "→ ", before the host name in the path bar

struct TextRun {
  int x = 0, y = 0;
  std::string text;  // UTF-8
};

// The text runs of the first visible window of `className` in a dump ("" for every window).
std::vector<TextRun> RunsOf(const std::string& dump, const std::string& className) {
  std::vector<TextRun> runs;
  std::istringstream in(dump);
  bool inside = false, taken = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("window ", 0) == 0) {
      if (taken && !className.empty()) break;
      inside =
          (className.empty() || line.find("class=\"" + className + "\"") != std::string::npos) &&
          line.find(" visible=1 ") != std::string::npos;
      taken = taken || inside;
    } else if (inside && line.rfind("  text ", 0) == 0) {
      TextRun r;
      std::istringstream(line.substr(7)) >> r.x >> r.y;
      r.text = testkit::UnquoteDumpText(line, line.find('"'));
      runs.push_back(r);
    }
  }
  return runs;
}

// The host name the path bar shows after its directory, "" when none.
std::string ShownHostName(const std::string& dump) {
  for (const TextRun& r : RunsOf(dump, ""))
    if (r.text.rfind(kArrow, 0) == 0) return r.text.substr(std::string(kArrow).size());
  return "";
}

// The name column of the file list: the runs at the first character, top to bottom.
std::vector<std::string> ListedNames(const std::string& dump) {
  std::vector<TextRun> runs = RunsOf(dump, kFileList);
  std::stable_sort(runs.begin(), runs.end(),
                   [](const TextRun& a, const TextRun& b) { return a.y < b.y; });
  std::vector<std::string> names;
  for (const TextRun& r : runs)
    if (r.x == 8) names.push_back(r.text);
  return names;
}

std::string ReportName(int n) {
  return "Report number " + std::to_string(n) + ".txt";
}

class LongNameViewTest : public opstest::OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    // No installed font stands in: a character Unifont lacks is the box, on every machine.
    gdi::SetFallbackFontFiles({});
  }
  void TearDown() override {
    gdi::SetFallbackFontFiles({});
    OpsTest::TearDown();
  }
  void HostFile(const std::string& name, size_t size = 1) {
    std::ofstream(DriveC() / name, std::ios::binary) << std::string(size, 'x');
  }
  void ThirtyReports() {
    for (int n = 1; n <= 30; ++n) HostFile(ReportName(n), static_cast<size_t>(n));
  }
  static std::vector<std::string> SortedReports() {
    std::vector<std::string> names;
    for (int n = 1; n <= 30; ++n) names.push_back(ReportName(n));
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The 8.3 columns stay as they are; the path bar names the host file under the cursor, and
// says nothing for a file whose 8.3 name is its name (ASCII case aside).
TEST_F(LongNameViewTest, TheClassicViewNamesEachLongFileUnderTheCursorInThePathBar) {
  ThirtyReports();
  HostFile("PLAIN.TXT");
  HostFile("readme.txt");
  Snapshot listing;
  std::vector<std::string> script = {"key Enter", Probe(&listing)};
  for (int i = 0; i < 32; ++i) {
    script.push_back(DumpLine(i + 1));
    script.push_back("key Down");
  }
  script.push_back("quit");
  Run(script);
  ASSERT_EQ(listing.count, 32);
  std::set<std::string> shown;
  for (int i = 0; i < 32; ++i) {
    const std::string dump = DumpText(i + 1);
    const std::string dosName = listing.names[static_cast<size_t>(i)];
    const std::string host = ShownHostName(dump);
    SCOPED_TRACE(dosName);
    // The list keeps its 8.3 names.
    for (const std::string& name : ListedNames(dump))
      EXPECT_EQ(name.find("Report"), std::string::npos) << name;
    if (dosName == "PLAIN.TXT" || dosName == "README.TXT") {
      EXPECT_EQ(host, "");
      continue;
    }
    // The name shown is the host name of the entry of this 8.3 name.
    dos::long_find_t f{};
    ASSERT_EQ(dos::LongFindFirst(("C:\\" + dosName).c_str(), 0x27, &f), 0u);
    while (dosName != f.name) ASSERT_EQ(dos::LongFindNext(&f), 0u);
    EXPECT_EQ(host, f.hostName);
    shown.insert(host);
  }
  EXPECT_EQ(shown.size(), 30u);
  for (int n = 1; n <= 30; ++n) EXPECT_EQ(shown.count(ReportName(n)), 1u) << n;
}

// The path bar at both screen widths: the directory, then the host name, whole on the bar.
TEST_F(LongNameViewTest, ThePathBarNamesTheHostFileAtBothScreenWidths) {
  HostFile(ReportName(7));
  fs::create_directories(DriveC() / "Quarterly reports and other long directory names");
  struct Case {
    int w, h;
    const char* shot;
  } cases[] = {{1024, 768, "host-name-1024.png"}, {1920, 1080, "host-name-1920.png"}};
  for (const Case& c : cases) {
    win::SetScreenSize(c.w, c.h);
    Run({"key Enter", DumpLine(1), "key Down", DumpLine(2), ShotLine(c.shot), "quit"});
    EXPECT_EQ(ShownHostName(DumpText(1)), "Quarterly reports and other long directory names");
    EXPECT_EQ(ShownHostName(DumpText(2)), ReportName(7));
  }
  win::SetScreenSize(1024, 768);
}

// One name column of host names, sorted by them, a name too long for it cut with "…"; the
// records, counts and totals are the classic view's.
TEST_F(LongNameViewTest, TheLongNameViewListsHostNamesWholeSortedAndCutsOnlyWhatDoesNotFit) {
  ThirtyReports();
  const std::string longest = "A name much longer than the column it is listed in, " +
                              std::string(60, 'x') + " and its end.txt";
  HostFile(longest);
  fs::create_directories(DriveC() / "Project files");
  Setting("FileSort", "1");
  Snapshot classic, longView;
  Run({"key Enter", Probe(&classic), "quit"});
  Setting("LongName", "1");
  Run({"key Enter", Probe(&longView), DumpLine(1), ShotLine("long-name-view.png"), "key Down",
       DumpLine(2), "key End", DumpLine(3), "quit"});
  std::vector<std::string> expected = SortedReports();
  expected.insert(expected.begin(), longest);
  expected.insert(expected.begin(), "Project files");
  EXPECT_EQ(longView.hostNames, expected);
  // As many lines as the window holds are drawn: the long one is a head of its name and
  // "…", every other is whole.
  std::vector<std::string> listed = ListedNames(DumpText(1));
  ASSERT_GE(listed.size(), 20u);
  ASSERT_LT(listed.size(), expected.size());
  EXPECT_EQ(listed[1].substr(listed[1].size() - 3), "\xE2\x80\xA6");
  EXPECT_EQ(longest.rfind(listed[1].substr(0, listed[1].size() - 3), 0), 0u);
  EXPECT_LT(listed[1].size(), longest.size());
  listed.erase(listed.begin() + 1);
  expected.erase(expected.begin() + 1);
  EXPECT_EQ(listed, std::vector<std::string>(expected.begin(),
                                             expected.begin() + static_cast<long>(listed.size())));
  // The same files stand behind the names.
  EXPECT_EQ(longView.count, classic.count);
  EXPECT_EQ(longView.totalBytes, classic.totalBytes);
  EXPECT_EQ(longView.dirCount, classic.dirCount);
  std::vector<std::string> a = classic.names, b = longView.names;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);
  // The columns after the name end at the list's right edge: Attr's "A" near it.
  const std::vector<TextRun> runs = RunsOf(DumpText(1), kFileList);
  const auto attr =
      std::find_if(runs.begin(), runs.end(), [](const TextRun& r) { return r.text == "A   "; });
  ASSERT_NE(attr, runs.end());
  EXPECT_GE(attr->x, 1024 - 10 * 8);
  // The cut name under the cursor is said whole in the path bar; a whole one is not.
  EXPECT_EQ(ShownHostName(DumpText(1)), "");
  EXPECT_EQ(ShownHostName(DumpText(2)), longest);
  EXPECT_EQ(ShownHostName(DumpText(3)), "");
  EXPECT_EQ(ListedNames(DumpText(3)).back(), expected.back());
}

// Sorting by extension takes the host name's: three files whose 8.3 extension is the same.
TEST_F(LongNameViewTest, SortingByExtensionUsesTheHostNamesExtension) {
  for (const char* name : {"zeta.txt2", "alpha.txt1", "mid.txt"}) HostFile(name);
  Setting("FileSort", "2");
  Setting("LongName", "1");
  Run({"key Enter", DumpLine(1), "quit"});
  EXPECT_EQ(ListedNames(DumpText(1)),
            (std::vector<std::string>{"mid.txt", "alpha.txt1", "zeta.txt2"}));
}

// Marking by pattern and the display mask match host names, letters in either case; the
// marks fall on the files of those names, and a pattern with a path in it is refused.
TEST_F(LongNameViewTest, MarkingAndTheDisplayMaskMatchHostNames) {
  struct Case {
    const char* pattern;
    const char* marked;  // host names, in listing order
  } cases[] = {
      {"*.txt", "Report number 1.txt|Report number 2.TXT"},
      {"*number 2*", "Report number 2.TXT"},
      {"*.MD", "notes.md"},
      {"data*", "data.txt.bak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    fs::remove_all(DriveC());
    fs::create_directories(DriveC());
    HostFile("Report number 1.txt", 10);
    HostFile("Report number 2.TXT", 20);
    HostFile("notes.md", 40);
    HostFile("data.txt.bak", 80);
    Setting("LongName", "1");
    Setting("FileSort", "1");
    AnswerInput(c.pattern);
    Run({"key Enter", "command 41", DumpLine(1), "quit"});
    // Marked lines are drawn in the highlight colour: read them from the records instead.
    std::vector<std::string> listed = ListedNames(DumpText(1));
    ASSERT_EQ(listed.size(), 4u);
    Snapshot after;
    AnswerInput(c.pattern);
    Run({"key Enter", "command 41", Probe(&after), "quit"});
    std::string marked;
    uint64_t bytes = 0;
    for (size_t i = 0; i < listed.size(); ++i) {
      if (!after.marked[i]) continue;
      marked += (marked.empty() ? "" : "|") + listed[i];
      bytes += fs::file_size(DriveC() / listed[i]);
    }
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(after.markedBytes, bytes);
    EXPECT_TRUE(Messages().empty());
  }
  // The display mask lists the host names it matches.
  AnswerInput("*.md");
  Run({"key Enter", "command 121", DumpLine(1), "quit"});
  EXPECT_EQ(ListedNames(DumpText(1)), std::vector<std::string>{"notes.md"});
  // A path is no pattern of names.
  std::string text;
  AnswerInput("a\\b*");
  AnswerMessage(&text);
  Snapshot refused;
  Run({"key Enter", "command 41", Probe(&refused), "quit"});
  EXPECT_EQ(text, "ファイル名が正しくありません");
  EXPECT_EQ(refused.markCount, 0);
}

// Characters Shift-JIS lacks are drawn as themselves and dumped in UTF-8, in the list and in
// the tree-mode file pane; the classic pane keeps its 8.3 names.
TEST_F(LongNameViewTest, AccentsHangulAndAnEmojiAreDrawnAsThemselves) {
  const std::vector<std::string> names = {
      "caf\xC3\xA9.txt",               // café
      "\xED\x95\x9C\xEA\xB8\x80.txt",  // 한글
      "\xF0\x9F\x98\x80 smile.txt",    // 😀, which the system font draws as a box
  };
  for (const std::string& n : names) HostFile(n);
  Run({"dump " + (root_ / "classic").string(), "quit"});
  std::ifstream classicIn(root_ / "classic");
  const std::string classicDump((std::istreambuf_iterator<char>(classicIn)), {});
  for (const TextRun& r : RunsOf(classicDump, kFilePane))
    EXPECT_EQ(std::find(names.begin(), names.end(), r.text), names.end()) << r.text;
  Setting("LongName", "1");
  Setting("FileSort", "1");
  Run({DumpLine(1), ShotLine("long-names-pane.png"), "key Enter", DumpLine(2),
       ShotLine("long-names-drawn.png"), "quit"});
  std::vector<std::string> pane;
  for (const TextRun& r : RunsOf(DumpText(1), kFilePane)) pane.push_back(r.text);
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(pane, sorted);
  EXPECT_EQ(ListedNames(DumpText(2)), sorted);
}

// The display settings' box switches the tree-mode file pane as soon as OK is pressed.
TEST_F(LongNameViewTest, TheBoxSwitchesTheTreeModePaneAtOnce) {
  HostFile(ReportName(1));
  win::test::OnModalDialog({16, ""}, [](const win::test::ModalInfo& d) {
    win::test::SetItemChecked(d.dialog, 82, true);
    win::test::PressButton(d.dialog, IDOK);
  });
  Run({DumpLine(1), "command 108", DumpLine(2), "quit"});
  const std::vector<TextRun> before = RunsOf(DumpText(1), kFilePane);
  const std::vector<TextRun> after = RunsOf(DumpText(2), kFilePane);
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].text.rfind("REPORT", 0), 0u) << before[0].text;
  ASSERT_EQ(after.size(), 1u);
  // The cell is 13 characters wide: the name is cut to it.
  EXPECT_EQ(after[0].text, "Report numbe\xE2\x80\xA6");
}

}  // namespace
