#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/dos/Drives.h"
#include "platform/dos/Find.h"
#include "platform/win/shell/DragDrop.h"
#include "platform/win/shell/ShellServices.h"
#include "platform/win/user/WinUser.h"
#include "tests/support/HeadlessFixture.h"

namespace fs = std::filesystem;

namespace {

struct Received {
  int drops = 0;
  UINT count = 0;
  std::vector<std::string> paths;
  POINT pt{};
  BOOL inClient = FALSE;
};
Received g_received;

LRESULT TargetProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DROPFILES) {
    HDROP drop = reinterpret_cast<HDROP>(wParam);
    ++g_received.drops;
    g_received.count = DragQueryFile(drop, 0xFFFF, nullptr, 0);
    for (UINT i = 0; i < g_received.count; ++i) {
      char buf[80];
      DragQueryFile(drop, i, buf, sizeof buf);
      g_received.paths.push_back(buf);
    }
    g_received.inClient = DragQueryPoint(drop, &g_received.pt);
    DragFinish(drop);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A drive C: over a temporary tree and two child windows of a frame: one accepting files.
class DropTest : public testkit::HeadlessFixture {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("nuvw-drop-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "win");
    fs::create_directories(root_ / "c" / "docs");
    for (const char* n : {"a.txt", "b.txt", "Long file name.txt"})
      std::ofstream(root_ / "c" / "docs" / n) << n;
    setenv("NUVW_WINDIR", (root_ / "win").c_str(), 1);
    std::ofstream(root_ / "win" / "SYSTEM.INI")
        << "[Drives]\r\nC=" << (root_ / "c").string() << "\r\n";
    dos::ReloadDrives();
    HeadlessFixture::SetUp();
    win::InstallShellServices();
    g_received = Received{};
    WNDCLASS wc{};
    wc.lpfnWndProc = TargetProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
    wc.lpszClassName = "DropTarget";
    RegisterClass(&wc);
    frame_ = CreateWindow("DropTarget", "frame", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 400, 300,
                          nullptr, nullptr, nullptr, nullptr);
    accepting_ = CreateWindow("DropTarget", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 100,
                              frame_, nullptr, nullptr, nullptr);
    refusing_ = CreateWindow("DropTarget", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 200, 10, 100, 100,
                             frame_, nullptr, nullptr, nullptr);
    DragAcceptFiles(accepting_, TRUE);
    Idle();
  }
  void TearDown() override {
    win::UninstallShellServices();
    HeadlessFixture::TearDown();
    fs::remove_all(root_);
    unsetenv("NUVW_WINDIR");
  }
  POINT ScreenOf(HWND w, int x, int y) {
    POINT p{x, y};
    ClientToScreen(w, &p);
    return p;
  }
  fs::path root_;
  HWND frame_ = nullptr, accepting_ = nullptr, refusing_ = nullptr;
};

}  // namespace

TEST_F(DropTest, HostFilesArriveAsOneDropWithDosPathsAndTheClientPoint) {
  POINT at = ScreenOf(accepting_, 20, 30);
  Drop(at.x, at.y,
       {(root_ / "c" / "docs" / "a.txt").string(), (root_ / "c" / "docs" / "b.txt").string(),
        (root_ / "c" / "docs" / "Long file name.txt").string()});
  ASSERT_EQ(g_received.drops, 1);
  EXPECT_EQ(g_received.count, 3u);
  EXPECT_EQ(g_received.paths[0], "C:\\DOCS\\A.TXT");
  EXPECT_EQ(g_received.paths[1], "C:\\DOCS\\B.TXT");
  EXPECT_EQ(g_received.paths[2].rfind("C:\\DOCS\\LONGFI~", 0), 0u) << g_received.paths[2];
  EXPECT_EQ(g_received.pt.x, 20);
  EXPECT_EQ(g_received.pt.y, 30);
  EXPECT_TRUE(g_received.inClient);
}

TEST_F(DropTest, RefusedOnWindowsThatDoNotAcceptFiles) {
  POINT off = ScreenOf(refusing_, 20, 20);
  Drop(off.x, off.y, {(root_ / "c" / "docs" / "a.txt").string()});
  EXPECT_EQ(g_received.drops, 0);
}

// Off every drive a path arrives in the host form: one that exists is found by it, one that
// does not still names its item and finds nothing.
TEST_F(DropTest, PathsOffEveryDriveArriveInTheHostForm) {
  fs::create_directories(root_ / "out");
  std::ofstream(root_ / "out" / "Report.txt") << "report";
  POINT on = ScreenOf(accepting_, 20, 20);
  Drop(on.x, on.y, {(root_ / "out" / "Report.txt").string(), "/nonexistent-root-path/x.txt"});
  ASSERT_EQ(g_received.drops, 1);
  ASSERT_EQ(g_received.count, 2u);
  EXPECT_EQ(g_received.paths[0].rfind("\\\\?\\", 0), 0u) << g_received.paths[0];
  EXPECT_EQ(g_received.paths[1], "\\\\?\\nonexistent-root-path\\x.txt");
  dos::find_t found;
  ASSERT_EQ(dos::_dos_findfirst(g_received.paths[0].c_str(), 0x27, &found), 0u);
  EXPECT_EQ(found.size, 6u);
  EXPECT_NE(dos::_dos_findfirst(g_received.paths[1].c_str(), 0x27, &found), 0u);
}

TEST_F(DropTest, QueryFileCutsToTheBufferNeverSplittingACharacter) {
  HDROP drop = win::BuildDropBlock({"C:\\\x95\x5C\\AB.TXT", "C:\\X"}, POINT{5, 6}, true);
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(DragQueryFile(drop, 0xFFFF, nullptr, 0), 2u);
  EXPECT_EQ(DragQueryFile(drop, 0, nullptr, 0), 12u);  // the length without its zero
  char buf[5];
  EXPECT_EQ(DragQueryFile(drop, 0, buf, 5), 3u);  // "C:\" and not half of the next character
  EXPECT_STREQ(buf, "C:\\");
  EXPECT_EQ(DragQueryFile(drop, 2, buf, 5), 0u);
  POINT pt;
  EXPECT_FALSE(DragQueryPoint(drop, &pt));  // outside the client area
  EXPECT_EQ(pt.x, 5);
  DragFinish(drop);
}
