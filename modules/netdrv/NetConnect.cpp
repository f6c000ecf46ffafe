#include "modules/netdrv/NetConnect.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/dos/Drives.h"
#include "platform/win/shell/ProgramStart.h"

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
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0) return result;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return result;
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int devnull = open("/dev/null", O_RDONLY);
    if (devnull >= 0) dup2(devnull, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    setsid();  // no controlling terminal: a prompt cannot wait for an answer
    execvp(args[0], args.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  if (pid < 0) {
    close(out[0]);
    close(err[0]);
    return result;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  bool outOpen = true, errOpen = true, timedOut = false;
  while (outOpen || errOpen) {
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    deadline - std::chrono::steady_clock::now())
                                    .count());
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd fds[2] = {{outOpen ? out[0] : -1, POLLIN, 0}, {errOpen ? err[0] : -1, POLLIN, 0}};
    if (poll(fds, 2, left) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buf[512];
      ssize_t n = read(i == 0 ? out[0] : err[0], buf, sizeof buf);
      if (n > 0) {
        (i == 0 ? result.out : result.err).append(buf, static_cast<size_t>(n));
      } else {
        (i == 0 ? outOpen : errOpen) = false;
      }
    }
  }
  close(out[0]);
  close(err[0]);
  if (timedOut) kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (timedOut) result.err += "timed out";
  return result;
}

}  // namespace netdrv
