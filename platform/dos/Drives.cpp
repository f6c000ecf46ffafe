#include "platform/dos/Drives.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/dos/CurrentDir.h"
#include "platform/dos/DirHandles.h"
#include "platform/dos/DirTable.h"
#include "platform/win/profile/Profile.h"

namespace dos {
namespace {

struct DriveMap {
  bool loaded = false;
  std::array<std::optional<DriveInfo>, 26> drives;
};

DriveMap g_map;

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

std::string UserName() {
  if (const char* user = std::getenv("USER"); user && *user) return user;
  if (passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
  return "";
}

std::string TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

std::string NormalizeRoot(std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

// Mount paths in /proc/self/mounts write blanks and the like as \ooo.
std::string DecodeMountPath(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7') {
      out += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

void LoadFromSystemIni() {
  g_map.drives.fill(std::nullopt);
  char keys[2048];
  GetPrivateProfileString("Drives", nullptr, "", keys, sizeof keys, "SYSTEM.INI");
  std::string home = HomeDirectory();
  bool any = false;
  for (const char* k = keys; *k; k += std::strlen(k) + 1) {
    if (std::strlen(k) != 1) continue;
    int letter = (k[0] >= 'a' && k[0] <= 'z') ? k[0] - 'a' : k[0] - 'A';
    if (letter < 0 || letter >= 26) continue;
    char value[1024];
    GetPrivateProfileString("Drives", k, "", value, sizeof value, "SYSTEM.INI");
    if (auto info = ParseDriveValue(value, home)) {
      g_map.drives[static_cast<size_t>(letter)] = *info;
      any = true;
    }
  }
  if (any) return;
  g_map.drives[2] = DriveInfo{NormalizeRoot(home), DriveKind::Fixed};
  g_map.drives[25] = DriveInfo{"/", DriveKind::Fixed};
  for (auto& [letter, info] : DiscoveredDrives(ReadMounts(), UserName()))
    g_map.drives[static_cast<size_t>(letter)] = info;
}

void EnsureLoaded() {
  if (g_map.loaded) return;
  g_map.loaded = true;
  LoadFromSystemIni();
}

// Readiness is asked on every path; media come and go slowly, so the mount table is read
// at most twice a second.
bool IsMountPoint(const std::string& path) {
  static std::vector<MountEntry> mounts;
  static std::chrono::steady_clock::time_point readAt{};
  auto now = std::chrono::steady_clock::now();
  if (mounts.empty() || now - readAt > std::chrono::milliseconds(500)) {
    mounts = ReadMounts();
    readAt = now;
  }
  for (const auto& m : mounts)
    if (m.path == path) return true;
  return false;
}

}  // namespace

std::optional<DriveInfo> ParseDriveValue(std::string_view value, const std::string& home) {
  DriveInfo info;
  size_t comma = value.rfind(',');
  std::string path = TrimBlanks(value.substr(0, comma));
  if (comma != std::string_view::npos) {
    std::string kind = TrimBlanks(value.substr(comma + 1));
    for (auto& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (kind == "removable")
      info.kind = DriveKind::Removable;
    else if (kind == "network")
      info.kind = DriveKind::Network;
    else if (kind == "fixed")
      info.kind = DriveKind::Fixed;
    else
      path = TrimBlanks(value);  // a comma that is part of the path
  }
  if (path == "~" || path.rfind("~/", 0) == 0) path = home + path.substr(1);
  if (path.empty() || path[0] != '/') return std::nullopt;
  info.root = NormalizeRoot(path);
  return info;
}

std::vector<MountEntry> ReadMounts() {
  std::vector<MountEntry> mounts;
  FILE* f = std::fopen("/proc/self/mounts", "r");
  if (!f) return mounts;
  char line[4096];
  while (std::fgets(line, sizeof line, f)) {
    char* save = nullptr;
    char* dev = strtok_r(line, " ", &save);
    char* path = dev ? strtok_r(nullptr, " ", &save) : nullptr;
    char* type = path ? strtok_r(nullptr, " ", &save) : nullptr;
    if (type) mounts.push_back({DecodeMountPath(path), type});
  }
  std::fclose(f);
  return mounts;
}

bool IsNetworkFileSystem(std::string_view t) {
  static const char* const kTypes[] = {"nfs",        "nfs4",        "cifs",       "smb3",  "smbfs",
                                       "fuse.sshfs", "sshfs",       "afs",        "ncpfs", "9p",
                                       "davfs",      "fuse.davfs2", "fuse.rclone"};
  for (const char* k : kTypes)
    if (t == k) return true;
  return false;
}

std::vector<std::pair<int, DriveInfo>> DiscoveredDrives(const std::vector<MountEntry>& mounts,
                                                        const std::string& user) {
  std::vector<DriveInfo> found;
  for (const auto& m : mounts) {
    if (m.path == "/") continue;
    bool removable = !user.empty() && (m.path.rfind("/media/" + user + "/", 0) == 0 ||
                                       m.path.rfind("/run/media/" + user + "/", 0) == 0);
    if (removable)
      found.push_back({m.path, DriveKind::Removable});
    else if (IsNetworkFileSystem(m.fsType))
      found.push_back({m.path, DriveKind::Network});
  }
  std::sort(found.begin(), found.end(),
            [](const DriveInfo& a, const DriveInfo& b) { return a.root < b.root; });
  found.erase(std::unique(found.begin(), found.end(),
                          [](const DriveInfo& a, const DriveInfo& b) { return a.root == b.root; }),
              found.end());
  std::vector<std::pair<int, DriveInfo>> out;
  int letter = 3;  // D:
  for (auto& info : found) {
    if (letter >= 25) break;  // Z: is the host's root
    out.emplace_back(letter++, std::move(info));
  }
  return out;
}

const DriveInfo* GetDriveInfo(int drive) {
  if (drive < 0 || drive >= 26) return nullptr;
  EnsureLoaded();
  auto& d = g_map.drives[static_cast<size_t>(drive)];
  return d ? &*d : nullptr;
}

bool IsDriveReady(int drive) {
  const DriveInfo* info = GetDriveInfo(drive);
  if (!info) return false;
  struct stat st {};
  if (stat(info->root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if (info->kind == DriveKind::Removable) return IsMountPoint(info->root);
  return true;
}

bool AddNetworkDrive(int drive, std::string hostRoot) {
  if (drive < 0 || drive >= 26 || hostRoot.empty() || hostRoot[0] != '/') return false;
  EnsureLoaded();
  auto& d = g_map.drives[static_cast<size_t>(drive)];
  if (d && d->kind != DriveKind::Network) return false;  // never over a local drive
  g_map.drives[static_cast<size_t>(drive)] =
      DriveInfo{NormalizeRoot(std::move(hostRoot)), DriveKind::Network};
  return true;
}

int DriveOfHostPath(const std::string& hostPath) {
  int best = -1;
  size_t bestLen = 0;
  for (int d = 0; d < 26; ++d) {
    const DriveInfo* info = GetDriveInfo(d);
    if (!info) continue;
    const std::string& root = info->root;
    bool inside = hostPath == root || root == "/" ||
                  (hostPath.size() > root.size() && hostPath.compare(0, root.size(), root) == 0 &&
                   hostPath[root.size()] == '/');
    if (inside && (best < 0 || root.size() > bestLen)) {
      best = d;
      bestLen = root.size();
    }
  }
  return best;
}

void ReloadDrives() {
  g_map.loaded = false;
  ForgetDirTables();
  CloseDirHandles();
  ResetCurrentDirectories();
}

}  // namespace dos

UINT GetDriveType(int drive) {
  if (drive < 0 || drive >= 26) return DRIVE_UNKNOWN;
  const dos::DriveInfo* info = dos::GetDriveInfo(drive);
  if (!info) return DRIVE_NO_ROOT_DIR;
  switch (info->kind) {
    case dos::DriveKind::Removable:
      return DRIVE_REMOVABLE;
    case dos::DriveKind::Network:
      return DRIVE_REMOTE;
    case dos::DriveKind::Fixed:
      break;
  }
  return DRIVE_FIXED;
}
