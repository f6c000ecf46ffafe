#include "platform/dos/CurrentDir.h"

#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/dos/DirTable.h"
#include "platform/dos/DosError.h"
#include "platform/dos/DosTypes.h"
#include "platform/dos/Drives.h"
#include "platform/dos/PathResolve.h"

namespace dos {
namespace {

struct State {
  bool started = false;
  int current = 2;
  std::array<std::vector<std::string>, 26> parts;
};

State g_state;

void StartFromHostDirectory() {
  g_state.started = true;
  char buf[4096];
  std::string cwd = getcwd(buf, sizeof buf) ? buf : "/";
  int drive = DriveOfHostPath(cwd);
  if (drive >= 0) {
    bool complete = false;
    g_state.current = drive;
    g_state.parts[static_cast<size_t>(drive)] = DosPartsOfHost(drive, cwd, false, &complete);
    return;
  }
  g_state.current = 2;
  for (int d = 0; d < 26 && !GetDriveInfo(g_state.current); ++d) g_state.current = d;
}

void EnsureStarted() {
  if (!g_state.started) StartFromHostDirectory();
}

char* CopyOut(const std::string& text, char* buffer, int size) {
  if (!buffer || size <= 0 || text.size() + 1 > static_cast<size_t>(size)) {
    Fail(DOSERR_INVALID_FUNCTION);
    return nullptr;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return buffer;
}

}  // namespace

int CurrentDrive() {
  EnsureStarted();
  return g_state.current;
}

const std::vector<std::string>& CurrentParts(int drive) {
  EnsureStarted();
  return g_state.parts[static_cast<size_t>(drive)];
}

void SetCurrentParts(int drive, std::vector<std::string> parts) {
  EnsureStarted();
  g_state.parts[static_cast<size_t>(drive)] = std::move(parts);
}

bool IsCurrentDirectory(int drive, const std::vector<std::string>& parts) {
  if (drive < 0 || drive >= 26) return false;  // the host form has no current directory
  const auto& current = CurrentParts(drive);
  if (parts.size() > current.size()) return false;
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i] != current[i]) return false;
  return true;
}

void ResetCurrentDirectories() {
  g_state = State{};
}

unsigned _getdrive() {
  return static_cast<unsigned>(CurrentDrive()) + 1;
}

int _chdrive(int drive) {
  if (drive < 1 || drive > 26 || !GetDriveInfo(drive - 1)) {
    Fail(DOSERR_INVALID_DRIVE);
    return -1;
  }
  EnsureStarted();
  g_state.current = drive - 1;
  return 0;
}

void _dos_getdrive(unsigned* drive) {
  if (drive) *drive = _getdrive();
}

void _dos_setdrive(unsigned drive, unsigned* drives) {
  _chdrive(static_cast<int>(drive));
  if (drives) *drives = 26;
}

int _chdir(const char* path) {
  Resolved r;
  if (!path || !*path) {
    Fail(DOSERR_PATH_NOT_FOUND);
    return -1;
  }
  if (unsigned err = Resolve(path, &r)) {
    Fail(err);
    return -1;
  }
  // A directory outside every drive cannot be a drive's current directory.
  if (r.dir.drive < 0) {
    Fail(DOSERR_PATH_NOT_FOUND);
    return -1;
  }
  std::vector<std::string> parts = r.dir.parts;
  if (!r.IsDirectoryItself()) {
    if (!r.entry || r.entry->kind != EntryKind::Directory) {
      Fail(DOSERR_PATH_NOT_FOUND);
      return -1;
    }
    parts.emplace_back(r.entry->dos());
  }
  SetCurrentParts(r.dir.drive, std::move(parts));
  return 0;
}

char* _getcwd(char* buffer, int size) {
  return _getdcwd(0, buffer, size);
}

char* _getdcwd(int drive, char* buffer, int size) {
  int d = drive == 0 ? CurrentDrive() : drive - 1;
  if (d < 0 || d >= 26 || !GetDriveInfo(d)) {
    Fail(DOSERR_INVALID_DRIVE);
    return nullptr;
  }
  return CopyOut(DosPathText(d, CurrentParts(d)), buffer, size);
}

}  // namespace dos
