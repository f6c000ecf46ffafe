// Host paths outside every drive, as files dropped by other programs bring them: "\\?\" and
// the DOS names of the parts below the host's root ("\\?\TMP\NOTES\README.TXT"). Only the
// directories such files came from, and what lies below them, can be reached this way, so a
// name typed by the user never leaves the drive map.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// The drive number of a path in the host form: none.
constexpr int kHostFormDrive = -1;

// The host form of `hostPath`; the directory holding it becomes reachable. When a part
// cannot be reached, the rest of the names follow as the code page can write them and the
// path reaches nothing, so the one who asked still has a name to report.
std::string HostFormOf(const std::string& hostPath);

// Whether `path` is in the host form; `below` takes what follows the prefix.
bool IsHostForm(std::string_view path, std::string_view* below);

// Whether a host directory reached through the host form may be used.
bool IsReachableHostDir(const std::string& hostDir);

// Forgets every reachable directory (tests).
void ForgetReachableHostDirs();

}  // namespace dos
