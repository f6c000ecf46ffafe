// Directories and marked files dragged out of the panes, and the clicks and double clicks
// that must never drop.
#include <filesystem>

#include "tests/drop/DropFixture.h"

namespace fs = std::filesystem;

namespace droptest {
namespace {

constexpr const char* kTree1 = "NUV for Windows TREE1";
constexpr const char* kTree2 = "NUV for Windows TREE2";
constexpr const char* kFileWindow = "NUV for Windows FILE";

std::string At(const char* command, POINT p) {
  return std::string(command) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
}
std::string DragLine(POINT from, POINT to) {
  return "drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
         std::to_string(to.x) + " " + std::to_string(to.y);
}
bool Has(const std::string& dump, const std::string& text) {
  return dump.find(text) != std::string::npos;
}

class DragTest : public DropTest {
 protected:
  void SetUp() override {
    DropTest::SetUp();
    MakeFile("DOCS/D1.TXT", 10);
    MakeDir("DOCS/INNER");
    MakeDir("WORK");
  }
  // The places of DOCS and WORK in a view.
  void Places(const char* view, POINT* docs, POINT* work) {
    Run({DumpLine(1), "quit"});
    *docs = PlaceOf(DumpText(1), view, "DOCS");
    *work = PlaceOf(DumpText(1), view, "WORK");
    ASSERT_GE(docs->x, 0);
    ASSERT_GE(work->x, 0);
  }
};

TEST_F(DragTest, APressOnAnotherEntryOfTheHorizontalTreeOnlySelectsIt) {
  POINT docs, work;
  Places(kTree1, &docs, &work);
  Run({DragLine(docs, work), DumpLine(2), "quit"});
  EXPECT_EQ(Questions(), 0);
  EXPECT_FALSE(fs::exists(DriveC() / "WORK" / "D1.TXT"));
  EXPECT_TRUE(Has(DumpText(2), "text 2 1 \"C:\\\\DOCS\""));  // the tree path bar
}

TEST_F(DragTest, TheCurrentEntryReleasedOnItselfIsAClickAndOnAnotherIsADrop) {
  for (const char* mode : {"1", "0"}) {
    Setting("Treemode", mode);
    POINT docs, work;
    Places(*mode == '1' ? kTree1 : kTree2, &docs, &work);
    win::test::ClearModalHistory();
    // The vertical tree selects on the press itself; the horizontal one needs DOCS current.
    Run({At("click", docs), DragLine(docs, {docs.x + 4, docs.y + 2}), DragLine(docs, work),
         DumpLine(2), "key Enter", "quit"});
    EXPECT_EQ(Questions(), 1) << mode;
    EXPECT_TRUE(Has(DumpText(2), "\"ﾃﾞｨﾚｸﾄﾘ C:\\\\DOCS を\"")) << mode;
    EXPECT_TRUE(Has(DumpText(2), "\"ﾃﾞｨﾚｸﾄﾘ C:\\\\WORK に\"")) << mode;
    EXPECT_TRUE(fs::exists(DriveC() / "WORK" / "D1.TXT")) << mode;
    EXPECT_FALSE(fs::exists(DriveC() / "WORK" / "INNER")) << mode;
    EXPECT_TRUE(fs::exists(DriveC() / "DOCS" / "D1.TXT")) << mode;
    fs::remove(DriveC() / "WORK" / "D1.TXT");
  }
}

TEST_F(DragTest, ADoubleClickOpensTheFileScreenAndNeverDrops) {
  for (const char* mode : {"1", "0"}) {
    Setting("Treemode", mode);
    POINT docs, work;
    Places(*mode == '1' ? kTree1 : kTree2, &docs, &work);
    win::test::ClearModalHistory();
    Run({At("click", docs), At("dblclick", docs), DumpLine(2), "quit"});
    EXPECT_EQ(Questions(), 0) << mode;
    EXPECT_TRUE(apptest::VisibleOf(DumpText(2), kFileWindow)) << mode;
    EXPECT_TRUE(Has(DumpText(2), "\"D1\"")) << mode;  // DOCS listed
  }
}

TEST_F(DragTest, ADragOntoAWindowThatTakesNoFilesDropsNothing) {
  POINT docs, work;
  Places(kTree1, &docs, &work);
  // The drive bar, and the bare screen right of the frame.
  Run({At("click", docs), DragLine(docs, {60, 30}), DragLine(docs, {900, 300}), "quit"});
  EXPECT_EQ(Questions(), 0);
}

TEST_F(DragTest, MarkedFilesReleasedOverTheFileScreenItselfAreNotDropped) {
  MakeFile("A.TXT", 5);
  Run({"key Enter", DumpLine(1), "quit"});
  POINT a = PlaceOf(DumpText(1), kFileWindow, "A");
  ASSERT_GE(a.x, 0);
  filestest::Snapshot after;
  // The press marks A and starts the drag; the release lies on the list, on another line.
  Run({"key Enter", DragLine(a, {a.x + 300, a.y + 100}), Probe(&after), "quit"});
  EXPECT_EQ(Questions(), 0);
  EXPECT_EQ(after.markCount, 1);
  EXPECT_EQ(after.names.size(), 3u);  // DOCS WORK A.TXT: nothing came in
}

TEST_F(DragTest, ADoubleClickBelowTheLastFileRowDoesNothing) {
  MakeFile("A.TXT", 5);
  Run({"key Enter", DumpLine(1), "quit"});
  POINT a = PlaceOf(DumpText(1), kFileWindow, "A");
  ASSERT_GE(a.x, 0);
  // Below the last row nothing runs.
  Run({"key Enter", At("dblclick", {a.x, a.y + 200}), "quit"});
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace droptest
