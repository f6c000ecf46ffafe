// The drive map: which letters exist, the host directory each stands for and its kind.
// From the section [Drives] of SYSTEM.INI ("C=/home/me", "A=/media/floppy,removable"); when
// that section has no key: C: is the home directory, Z: is /, and removable media mounted
// under /media/<user> or /run/media/<user> and network mounts follow from D: on, in the order
// of their mount paths. The map is read at first use and again after ReloadDrives().
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/base/WinTypes.h"

namespace dos {

enum class DriveKind { Removable, Fixed, Network };

struct DriveInfo {
  std::string root;  // host directory, no trailing slash except for "/"
  DriveKind kind = DriveKind::Fixed;
};

// Drive numbers here count from 0 (A:).
const DriveInfo* GetDriveInfo(int drive);
// A removable drive is ready when its directory exists and is mounted; others when it exists.
bool IsDriveReady(int drive);
// For the network connection: adds a network drive at run time, or replaces one; a letter
// of a local drive is refused.
bool AddNetworkDrive(int drive, std::string hostRoot);
void ReloadDrives();
// The drive whose directory holds `hostPath` (the deepest one), or -1.
int DriveOfHostPath(const std::string& hostPath);

// The parts the map is made from, open to tests.
std::optional<DriveInfo> ParseDriveValue(std::string_view value, const std::string& home);
struct MountEntry {
  std::string path;
  std::string fsType;
};
std::vector<MountEntry> ReadMounts();
bool IsNetworkFileSystem(std::string_view fsType);
// Letters D:.. for the mounts that count as drives, in mount path order.
std::vector<std::pair<int, DriveInfo>> DiscoveredDrives(const std::vector<MountEntry>& mounts,
                                                        const std::string& user);

}  // namespace dos

// GetDriveType of Windows 3.1 (drive 0 is A:).
constexpr UINT DRIVE_UNKNOWN = 0;
constexpr UINT DRIVE_NO_ROOT_DIR = 1;
constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;
UINT GetDriveType(int drive);
