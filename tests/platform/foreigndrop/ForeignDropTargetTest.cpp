// The window that stands for another program while a drag is outside the host window, on the
// headless backend with a display double.
#include "platform/host/ForeignDropTarget.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/dos/Drives.h"
#include "platform/dos/PathResolve.h"
#include "platform/win/shell/DragDrop.h"
#include "platform/win/user/WinUser.h"
#include "tests/support/HeadlessFixture.h"

namespace fs = std::filesystem;

namespace {

// The host window shows x < 400; another program's window lies beyond, taking files when
// `accepts` says so.
class FakeDisplay : public host::ForeignDisplay {
 public:
  bool OutsideHost(POINT pt) override { return pt.x >= 400; }
  bool AcceptsFilesAt(POINT) override { return accepts; }
  bool DropFilesAt(POINT pt, const std::vector<std::string>& hostPaths) override {
    ++drops;
    droppedAt = pt;
    paths = hostPaths;
    return accepts;
  }

  bool accepts = true;
  int drops = 0;
  POINT droppedAt{};
  std::vector<std::string> paths;
};

class ForeignDropTargetTest : public testkit::HeadlessFixture {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("nuvw-foreign-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "win");
    fs::create_directories(root_ / "c" / "docs");
    for (const char* n : {"a.txt", "Long file name.txt"})
      std::ofstream(root_ / "c" / "docs" / n) << n;
    setenv("NUVW_WINDIR", (root_ / "win").c_str(), 1);
    std::ofstream(root_ / "win" / "SYSTEM.INI")
        << "[Drives]\r\nC=" << (root_ / "c").string() << "\r\n";
    dos::ReloadDrives();
    HeadlessFixture::SetUp();
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Frame";
    RegisterClass(&wc);
    frame_ = CreateWindow("Frame", "frame", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                          nullptr, nullptr, nullptr);
    Idle();
  }
  void TearDown() override {
    host::UninstallForeignDropTarget();
    HeadlessFixture::TearDown();
    fs::remove_all(root_);
    unsetenv("NUVW_WINDIR");
  }

  // What a drag loop does at the release: the block goes to the window under the cursor.
  void PostDropAt(HWND target, POINT screen, const std::vector<std::string>& dosPaths) {
    POINT pt = screen;
    ScreenToClient(target, &pt);
    drop_ = win::BuildDropBlock(dosPaths, pt, false);
    ASSERT_NE(drop_, nullptr);
    PostMessage(target, WM_DROPFILES, reinterpret_cast<WPARAM>(drop_), 0);
    Idle();
  }
  bool BlockFreed() const { return GlobalSize(reinterpret_cast<HGLOBAL>(drop_)) == 0; }

  fs::path root_;
  HWND frame_ = nullptr;
  HDROP drop_ = nullptr;
  FakeDisplay display_;
};

TEST_F(ForeignDropTargetTest, WithoutADisplayOnlyOurOwnWindowsAreFound) {
  // Headless (and Wayland) installs nothing: outside every window there is nothing to drop on.
  SetCapture(frame_);
  EXPECT_EQ(WindowFromPoint(POINT{500, 100}), nullptr);
  EXPECT_EQ(WindowFromPoint(POINT{100, 100}), frame_);
  EXPECT_EQ(host::ForeignDropTargetWindow(), nullptr);
}

TEST_F(ForeignDropTargetTest, StandsForTheOtherProgramOnlyWhileCapturedAndOutsideTheHost) {
  host::InstallForeignDropTarget(&display_);
  EXPECT_EQ(WindowFromPoint(POINT{500, 100}), nullptr);  // not dragging: nothing of ours there
  SetCapture(frame_);
  EXPECT_EQ(WindowFromPoint(POINT{100, 100}), frame_);
  HWND proxy = WindowFromPoint(POINT{500, 100});
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy, host::ForeignDropTargetWindow());
  char cls[64] = {};
  GetClassName(proxy, cls, sizeof cls);
  EXPECT_STREQ(cls, host::kForeignDropTargetClass);
  EXPECT_FALSE(IsWindowVisible(proxy));
  EXPECT_EQ(GetWindowLong(proxy, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, WS_EX_ACCEPTFILES);
  // It follows what lies under the point each time it is asked.
  display_.accepts = false;
  EXPECT_EQ(WindowFromPoint(POINT{600, 100}), proxy);
  EXPECT_EQ(GetWindowLong(proxy, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  ReleaseCapture();
  EXPECT_EQ(WindowFromPoint(POINT{500, 100}), nullptr);
}

TEST_F(ForeignDropTargetTest, ADropHandsTheHostPathsOverAtItsPointAndFreesTheBlock) {
  host::InstallForeignDropTarget(&display_);
  SetCapture(frame_);
  HWND proxy = WindowFromPoint(POINT{520, 140});
  ASSERT_NE(proxy, nullptr);
  ReleaseCapture();
  const std::string alias =
      dos::DosPathOf((root_ / "c" / "docs" / "Long file name.txt").string()).value_or("");
  ASSERT_NE(alias.find('~'), std::string::npos) << alias;
  PostDropAt(proxy, POINT{520, 140}, {"C:\\DOCS\\A.TXT", alias});
  ASSERT_EQ(display_.drops, 1);
  EXPECT_EQ(display_.droppedAt.x, 520);
  EXPECT_EQ(display_.droppedAt.y, 140);
  ASSERT_EQ(display_.paths.size(), 2u);
  EXPECT_EQ(fs::path(display_.paths[0]), root_ / "c" / "docs" / "a.txt");
  EXPECT_EQ(fs::path(display_.paths[1]), root_ / "c" / "docs" / "Long file name.txt");
  EXPECT_TRUE(BlockFreed());
}

TEST_F(ForeignDropTargetTest, PathsOffEveryDriveAreLeftOutAndNothingIsOfferedWhenNoneRemains) {
  host::InstallForeignDropTarget(&display_);
  SetCapture(frame_);
  HWND proxy = WindowFromPoint(POINT{500, 100});
  ASSERT_NE(proxy, nullptr);
  ReleaseCapture();
  PostDropAt(proxy, POINT{500, 100}, {"Q:\\NOWHERE.TXT", "C:\\DOCS\\A.TXT"});
  ASSERT_EQ(display_.drops, 1);
  EXPECT_EQ(display_.paths.size(), 1u);
  PostDropAt(proxy, POINT{500, 100}, {"Q:\\NOWHERE.TXT"});
  EXPECT_EQ(display_.drops, 1);
  EXPECT_TRUE(BlockFreed());
}

TEST_F(ForeignDropTargetTest, UninstallingRemovesTheProxyAndTheHook) {
  host::InstallForeignDropTarget(&display_);
  SetCapture(frame_);
  HWND proxy = WindowFromPoint(POINT{500, 100});
  ASSERT_NE(proxy, nullptr);
  host::UninstallForeignDropTarget();
  EXPECT_FALSE(IsWindow(proxy));
  EXPECT_EQ(WindowFromPoint(POINT{500, 100}), nullptr);
}

}  // namespace
