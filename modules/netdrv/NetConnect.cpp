#include "modules/netdrv/NetConnect.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/dos/Drives.h"
#include "platform/hostsvc/HostProcess.h"
#include "platform/win/shell/ProgramStart.h"
#include "platform/win/user/WinUser.h"

namespace fs = std::filesystem;

namespace netdrv {
namespace {

bool StartsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

std::string FirstLine(const std::string& text) {
  size_t nl = text.find('\n');
  return nl == std::string::npos ? text : text.substr(0, nl);
}

// Plain words for the failures users meet most.
std::string Explain(const std::string& err) {
  auto has = [&](const char* s) { return err.find(s) != std::string::npos; };
  if (has("resolve") || has("Name or service not known") || has("No such host"))
    return "ホストが見つかりません: " + FirstLine(err);
  if (has("refused")) return "接続が拒否されました: " + FirstLine(err);
  if (has("ermission denied") || has("assword"))
    return "認証できませんでした (パスワードは扱いません): " + FirstLine(err);
  if (has("timed out") || has("Timeout")) return "応答がありません: " + FirstLine(err);
  return "接続できませんでした: " + FirstLine(err);
}

ConnectResult Fail(std::string message) {
  ConnectResult r;
  r.message = std::move(message);
  return r;
}

ConnectResult AddDrive(int drive, const std::string& root) {
  if (!dos::AddNetworkDrive(drive, root)) return Fail("ドライブを追加できませんでした: " + root);
  ConnectResult r;
  r.ok = true;
  r.hostRoot = root;
  return r;
}

ConnectResult ConnectDirectory(int drive, std::string dir) {
  if (StartsWith(dir, "~/") || dir == "~") {
    const char* home = std::getenv("HOME");
    dir = std::string(home ? home : "") + dir.substr(1);
  }
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return Fail("ディレクトリが見つかりません: " + dir);
  return AddDrive(drive, fs::weakly_canonical(dir, ec).string());
}

ConnectResult ConnectGio(int drive, const std::string& address) {
  if (!win::FindOnHostPath("gio"))
    return Fail("接続に必要なプログラム gio がインストールされていません");
  ToolResult mount = RunTool({"gio", "mount", address}, 30000);
  if (mount.exitCode != 0 && mount.err.find("already mounted") == std::string::npos)
    return Fail(Explain(mount.err.empty() ? mount.out : mount.err));
  ToolResult info = RunTool({"gio", "info", address}, 10000);
  size_t at = info.out.find("local path: ");
  if (at == std::string::npos) return Fail("マウント先が分かりません: " + address);
  std::string root = FirstLine(info.out.substr(at + 12));
  return AddDrive(drive, root);
}

ConnectResult ConnectSshfs(int drive, const std::string& address) {
  if (!win::FindOnHostPath("sshfs"))
    return Fail("接続に必要なプログラム sshfs がインストールされていません");
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  fs::path base = cache && *cache ? fs::path(cache) : fs::path(home ? home : "/tmp") / ".cache";
  fs::path mountPoint = base / "nuvw" / "net" / std::string(1, static_cast<char>('A' + drive));
  std::error_code ec;
  fs::create_directories(mountPoint, ec);
  // BatchMode: never stop at a password prompt; keys come from the user's agent.
  ToolResult r = RunTool({"sshfs", "-o", "BatchMode=yes", address, mountPoint.string()}, 30000);
  if (r.exitCode != 0) return Fail(Explain(r.err));
  return AddDrive(drive, mountPoint.string());
}

}  // namespace

LocationKind ClassifyLocation(const std::string& location) {
  if (location.empty()) return LocationKind::Unknown;
  if (location[0] == '/' || location[0] == '~') return LocationKind::Directory;
  for (const char* scheme : {"smb://", "sftp://", "ssh://", "ftp://", "ftps://", "dav://",
                             "davs://", "afp://", "nfs://", "file://"})
    if (StartsWith(location, scheme)) return LocationKind::GioAddress;
  size_t colon = location.find(':');
  if (colon != std::string::npos && colon > 0 && location.find('/') > colon)
    return LocationKind::SshfsAddress;
  return LocationKind::Unknown;
}

ConnectResult Connect(int drive, const std::string& location) {
  if (drive < 0 || drive > 25) return Fail("ドライブ名が正しくありません");
  switch (ClassifyLocation(location)) {
    case LocationKind::Directory:
      return ConnectDirectory(drive, location);
    case LocationKind::GioAddress:
      return ConnectGio(drive, location);
    case LocationKind::SshfsAddress:
      return ConnectSshfs(drive, location);
    case LocationKind::Unknown:
      break;
  }
  return Fail("接続先の形が分かりません: " + location);
}

ToolResult RunTool(const std::vector<std::string>& argv, int timeoutMs) {
  ToolResult result;
  hostsvc::HostProcess tool;
  if (tool.Start(argv) != 0) return result;
  // The helper may take its time (a mount waits on the network): the message loop goes on,
  // so windows keep painting and timers keep ticking meanwhile.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  bool quit = false;
  while (!tool.Wait(20)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      tool.Kill();
      result.err = tool.Err() + "timed out";
      return result;
    }
    MSG msg;
    while (!quit && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        // Left for the loop that owns it.
        PostQuitMessage(static_cast<int>(msg.wParam));
        quit = true;
        break;
      }
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  result.exitCode = tool.ExitCode();
  result.out = tool.Out();
  result.err = tool.Err();
  return result;
}

}  // namespace netdrv
