#include "modules/netdrv/NetDriver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "modules/netdrv/NetConnect.h"
#include "platform/dos/Drives.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/shell/Module.h"
#include "platform/win/user/WinUser.h"
#include "tests/support/HeadlessFixture.h"

namespace fs = std::filesystem;

namespace {

using ConnectFn = WORD (*)(HWND, WORD);

class NetDriverTest : public testkit::HeadlessFixture {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("nuvw-net-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "win");
    fs::create_directories(root_ / "c");
    fs::create_directories(root_ / "share" / "docs");
    setenv("NUVW_WINDIR", (root_ / "win").c_str(), 1);
    std::ofstream(root_ / "win" / "SYSTEM.INI")
        << "[Drives]\r\nC=" << (root_ / "c").string() << "\r\n";
    dos::ReloadDrives();
    HeadlessFixture::SetUp();
    netdrv::RegisterModule();
    lib_ = LoadLibrary(netdrv::kModuleName);
    connect_ = win::ProcAs<ConnectFn>(GetProcAddress(lib_, "WNetConnectDialog"));
    win::test::ClearModalHistory();
  }
  void TearDown() override {
    FreeLibrary(lib_);
    win::test::ClearModalDialogHandlers();
    HeadlessFixture::TearDown();
    fs::remove_all(root_);
    unsetenv("NUVW_WINDIR");
    dos::ReloadDrives();
  }
  fs::path root_;
  HINSTANCE lib_ = nullptr;
  ConnectFn connect_ = nullptr;
};

}  // namespace

TEST_F(NetDriverTest, ConnectsAMountedDirectoryAsANetworkDrive) {
  ASSERT_NE(connect_, nullptr);
  std::string share = (root_ / "share").string();
  win::test::OnModalDialog({netdrv::kConnectDialogTemplate, ""}, [&](const auto& info) {
    auto letters = win::test::ListItems(info.dialog, 101);
    ASSERT_FALSE(letters.empty());
    EXPECT_EQ(letters.front(), "D:");  // C: is taken
    int n = static_cast<int>(std::find(letters.begin(), letters.end(), "N:") - letters.begin());
    win::test::SelectListItem(info.dialog, 101, n);
    win::test::SetItemText(info.dialog, 102, share);
    Screenshot(::testing::TempDir() + "netdrv-dialog.png");
    win::test::PressButton(info.dialog, 1);
  });
  EXPECT_EQ(connect_(nullptr, 1), netdrv::WN_SUCCESS);
  const dos::DriveInfo* n = dos::GetDriveInfo(13);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->kind, dos::DriveKind::Network);
  EXPECT_EQ(n->root, share);
  EXPECT_EQ(GetDriveType(13), DRIVE_REMOTE);
}

TEST_F(NetDriverTest, AMissingDirectoryIsReportedAndTheDialogStaysUntilCancelled) {
  win::test::OnModalDialog({netdrv::kConnectDialogTemplate, ""}, [&](const auto& info) {
    win::test::SetItemText(info.dialog, 102, (root_ / "nowhere").string());
    win::test::OnModalDialog({0, win::ToCp932("エラー")}, [](const auto& box) {
      EXPECT_NE(win::ToUtf8(box.text).find("ディレクトリが見つかりません"), std::string::npos);
      win::test::PressButton(box.dialog, 1);
    });
    win::test::PressButton(info.dialog, 1);
    EXPECT_TRUE(IsWindow(info.dialog));
    win::test::PressButton(info.dialog, 2);
  });
  EXPECT_EQ(connect_(nullptr, 1), netdrv::WN_CANCELLED);
  EXPECT_EQ(dos::GetDriveInfo(3), nullptr);
}

static int g_posted = 0;

static LRESULT CountingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER) ++g_posted;
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A mount helper may take many seconds: meanwhile the program's messages are dispatched.
TEST_F(NetDriverTest, AHelperRunsWhileMessagesAreDispatched) {
  WNDCLASS wc{};
  wc.lpfnWndProc = CountingProc;
  wc.lpszClassName = "Counting";
  RegisterClass(&wc);
  HWND w =
      CreateWindow("Counting", "", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  g_posted = 0;
  PostMessage(w, WM_USER, 0, 0);
  netdrv::ToolResult r = netdrv::RunTool({"sh", "-c", "sleep 0.3; printf done; exit 4"}, 20000);
  EXPECT_EQ(g_posted, 1);  // dispatched while the helper ran, not after
  EXPECT_EQ(r.exitCode, 4);
  EXPECT_EQ(r.out, "done");

  r = netdrv::RunTool({"sleep", "30"}, 100);
  EXPECT_EQ(r.exitCode, -1);
  EXPECT_NE(r.err.find("timed out"), std::string::npos);
  r = netdrv::RunTool({"/nonexistent/helper"}, 1000);
  EXPECT_EQ(r.exitCode, -1);
  DestroyWindow(w);
}

TEST(NetConnect, ClassifiesLocationsAndNamesMissingTools) {
  using K = netdrv::LocationKind;
  EXPECT_EQ(netdrv::ClassifyLocation("/mnt/x"), K::Directory);
  EXPECT_EQ(netdrv::ClassifyLocation("~/share"), K::Directory);
  EXPECT_EQ(netdrv::ClassifyLocation("smb://server/share"), K::GioAddress);
  EXPECT_EQ(netdrv::ClassifyLocation("sftp://me@host/dir"), K::GioAddress);
  EXPECT_EQ(netdrv::ClassifyLocation("me@host:/dir"), K::SshfsAddress);
  EXPECT_EQ(netdrv::ClassifyLocation("share"), K::Unknown);
  EXPECT_EQ(netdrv::ClassifyLocation(""), K::Unknown);
  // With an empty PATH no helper program is found, and the message says which one.
  const char* saved = std::getenv("PATH");
  std::string path = saved ? saved : "";
  setenv("PATH", "/nonexistent", 1);
  auto r = netdrv::Connect(5, "smb://server/share");
  setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("gio"), std::string::npos);
}
