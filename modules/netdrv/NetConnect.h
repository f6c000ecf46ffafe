// Connecting a drive letter to a network location: a directory already mounted, or an address
// that the desktop's mount helpers can mount (gio for smb://, sftp://, ftp://, dav://; sshfs
// for host:/path). No password is asked for, kept or passed on: credentials come from the
// desktop's keyring or agent, and a mount that needs a typed password fails with a message.
#pragma once

#include <string>
#include <vector>

namespace netdrv {

struct ConnectResult {
  bool ok = false;
  std::string message;   // UTF-8, for the user when !ok
  std::string hostRoot;  // the directory the drive stands for when ok
};

enum class LocationKind { Directory, GioAddress, SshfsAddress, Unknown };
LocationKind ClassifyLocation(const std::string& location);

// Connects `drive` (0 is A:) to `location` (UTF-8) and adds it to the drive map as a network
// drive.
ConnectResult Connect(int drive, const std::string& location);

// A helper program's outcome: exit code (-1 when it could not run or timed out) and its
// output. RunTool dispatches messages while the helper runs.
struct ToolResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};
ToolResult RunTool(const std::vector<std::string>& argv, int timeoutMs);

}  // namespace netdrv
