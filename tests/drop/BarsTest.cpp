// The drive bar and the toolbar: what a press, a move and a release post to the frame.
#include <filesystem>
#include <utility>
#include <vector>

#include "common/CommandIds.h"
#include "common/FrameMessages.h"
#include "platform/dos/Drives.h"
#include "tests/drop/DropFixture.h"

namespace fs = std::filesystem;

namespace droptest {
namespace {

// What the frame was sent, recorded by a window procedure put in front of the frame's; the
// first `swallow` of them go no further, so that an exit button does not end the run.
std::vector<std::pair<UINT, WPARAM>> g_seen;
size_t g_swallow = 0;
WNDPROC g_frameProc = nullptr;

LRESULT Spy(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND || msg == WM_SELECTDRIVE) {
    g_seen.push_back({msg, wParam});
    if (g_seen.size() <= g_swallow) return 0;
  }
  return CallWindowProc(g_frameProc, hwnd, msg, wParam, lParam);
}

class BarsTest : public DropTest {
 protected:
  void SetUp() override {
    DropTest::SetUp();
    g_seen.clear();
    g_swallow = 0;
  }
  // The script line that puts the spy in front of the frame (through the version box); `then`
  // runs there too.
  static std::string SpyLine(size_t swallow, std::function<void()> then = nullptr) {
    win::test::OnModalDialog({4, ""}, [swallow, then](const win::test::ModalInfo& d) {
      HWND frame = GetWindow(d.dialog, GW_OWNER);
      if (!frame) frame = GetParent(d.dialog);
      g_frameProc = reinterpret_cast<WNDPROC>(
          SetWindowLongPtr(frame, GWL_WNDPROC, reinterpret_cast<LPARAM>(&Spy)));
      g_swallow = swallow;
      if (then) then();
      win::test::PressButton(d.dialog, IDOK);
    });
    return "command 103";
  }
  // Everything recorded but the closing exit command.
  static std::vector<std::pair<UINT, WPARAM>> Seen() {
    std::vector<std::pair<UINT, WPARAM>> seen = g_seen;
    if (!seen.empty() && seen.back() == std::pair<UINT, WPARAM>{WM_COMMAND, CM_EXIT})
      seen.pop_back();
    return seen;
  }
};

// Drive button n on the tree screen (the bar's client starts at 1, 19).
std::string DriveClick(int n) {
  return "click " + std::to_string(1 + 35 * n + 2 + 17) + " 31";
}

TEST_F(BarsTest, AClickOnADriveButtonSelectsThatDriveAndNothingElseDoes) {
  Run({SpyLine(2), DriveClick(0), DriveClick(1),
       "click 83 31",                  // right of the last button (D:)
       "click 2 31",                   // left of the first
       "drag 55 31 55 200", "quit"});  // pressed on D:, released off it
  std::vector<std::pair<UINT, WPARAM>> want = {{WM_SELECTDRIVE, 3}, {WM_SELECTDRIVE, 4}};
  EXPECT_EQ(Seen(), want);
}

TEST_F(BarsTest, AClickOnADriveButtonSwitchesTheTreeToThatDrive) {
  fs::create_directories(root_ / "d" / "ONDRIVED");
  Run({DriveClick(1), DumpLine(1), DriveClick(0), DumpLine(2), "quit"});
  EXPECT_NE(PlaceOf(DumpText(1), "NUV for Windows TREE1", "ONDRIVED").x, -1);
  EXPECT_NE(DumpText(1).find("text 2 1 \"D:\\\\\""), std::string::npos);  // the path bar
  EXPECT_NE(DumpText(2).find("text 2 1 \"C:\\\\\""), std::string::npos);
  EXPECT_EQ(PlaceOf(DumpText(2), "NUV for Windows TREE1", "ONDRIVED").x, -1);
}

TEST_F(BarsTest, ADriveConnectedWhileRunningShowsAtTheNextRepaint) {
  fs::create_directories(root_ / "net");
  const std::string bar = "NuvwWindow";
  Run({DumpLine(1), SpyLine(1, [this] { dos::AddNetworkDrive(13, (root_ / "net").string()); }),
       DumpLine(2), "resize 760 560", DumpLine(3), DriveClick(2), "quit"});
  // The drive bar (0,18 - 768,46) shows C: and D:, and N: only after the repaint.
  EXPECT_EQ(PlaceOf(DumpText(1), bar, "N:").x, -1);
  POINT n = PlaceOf(DumpText(3), bar, "N:");
  EXPECT_EQ(n.x, 1 + 35 * 2 + 8 + 4);
  EXPECT_EQ(n.y, 19 + 11 + 4);
  std::vector<std::pair<UINT, WPARAM>> want = {{WM_SELECTDRIVE, 14}};
  EXPECT_EQ(Seen(), want);
}

TEST_F(BarsTest, EachToolbarButtonOfBothSetsPostsItsCommand) {
  const std::vector<UINT> tree = {CM_COPY,        CM_DELETE,        CM_FILESEARCH,
                                  CM_DRIVECHANGE, CM_MAKEDIRECTORY, CM_RENAME,
                                  CM_RESCAN,      CM_EXIT,          CM_HELPCONTENTS};
  const std::vector<UINT> file = {
      CM_COPY,        CM_DELETE, CM_RENAME,  CM_ATTRIBUTES,   CM_VIEWTEXT, CM_MARK,        CM_SORT,
      CM_DISPLAYMASK, CM_RESCAN, CM_ARCHIVE, CM_RETURNTOTREE, CM_EXIT,     CM_HELPCONTENTS};
  for (int screen = 0; screen < 2; ++screen) {
    const std::vector<UINT>& set = screen ? file : tree;
    g_seen.clear();
    // The toolbar's client starts at y 47 on the tree screen and 19 on the file screen.
    std::vector<std::string> script = {screen ? "key Enter" : "idle", SpyLine(set.size())};
    for (size_t i = 0; i < set.size(); ++i)
      script.push_back("click " + std::to_string(1 + 56 * i + 28) + (screen ? " 30" : " 58"));
    // Between two buttons, and right of the last one.
    script.push_back("click " + std::to_string(1 + 56 - 1) + (screen ? " 30" : " 58"));
    script.push_back("click " + std::to_string(1 + 56 * set.size() + 10) +
                     (screen ? " 30" : " 58"));
    script.push_back("quit");
    Run(script);
    std::vector<std::pair<UINT, WPARAM>> want;
    for (UINT c : set) want.push_back({WM_COMMAND, c});
    EXPECT_EQ(Seen(), want) << "screen " << screen;
  }
}

TEST_F(BarsTest, TheExitButtonOfEitherSetEndsTheProgram) {
  // No quit in the scripts: the button's exit command alone ends the run.
  EXPECT_EQ(Run({"click " + std::to_string(1 + 56 * 7 + 28) + " 58"}), 0);
  EXPECT_EQ(Run({"key Enter", "click " + std::to_string(1 + 56 * 11 + 28) + " 30"}), 0);
}

TEST_F(BarsTest, APressMovedOffAButtonPostsNothingAndLeavesItDrawnNormal) {
  const std::string before = ShotPath("bars-before.png"), after = ShotPath("bars-after.png");
  // A toolbar button, then a drive button, each pressed and released below the bars.
  Run({SpyLine(0), "screenshot " + before, "drag 29 58 29 300", "drag 20 31 20 300",
       "screenshot " + after, "quit"});
  EXPECT_TRUE(Seen().empty());
  EXPECT_EQ(Read(before), Read(after));
}

}  // namespace
}  // namespace droptest
