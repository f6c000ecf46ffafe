#include "platform/dos/TempFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <unordered_map>

#include "platform/dos/DirTable.h"
#include "platform/dos/DosError.h"
#include "platform/dos/FileOps.h"
#include "platform/dos/Files.h"
#include "platform/dos/HostForm.h"
#include "platform/dos/PathResolve.h"
#include "platform/dos/Tunnel.h"
#include "platform/hostsvc/FileReplacement.h"
#include "platform/hostsvc/SignalCleanup.h"

namespace dos {
namespace {

// A directory is searched for leftovers at its first copy, and again only after a while: a
// run of thousands of files into a large directory must not read it once per file.
bool DueForLeftovers(const std::string& hostDir) {
  static std::unordered_map<std::string, std::chrono::steady_clock::time_point> looked;
  constexpr auto kAgainAfter = std::chrono::seconds(10);
  auto now = std::chrono::steady_clock::now();
  auto it = looked.find(hostDir);
  if (it != looked.end() && now - it->second < kAgainAfter) return false;
  if (looked.size() >= 4096) looked.clear();
  looked[hostDir] = now;
  return true;
}

}  // namespace

TempFile::TempFile() : m_onSignal(std::make_unique<hostsvc::RemovedOnSignal>()) {}

TempFile::~TempFile() {
  Remove();
}

unsigned TempFile::Create(const char* targetPath) {
  Remove();
  ResolvedDir dir;
  std::string last;
  if (unsigned err = ResolveParent(targetPath, &dir, &last)) return Fail(err);
  // Leftovers of dead copies go first; the directory's table is told.
  if (DueForLeftovers(dir.hostDir))
    for (const std::string& gone : hostsvc::RemoveStaleTemporaries(dir.hostDir))
      NoteEntryRemoved(dir.hostDir, gone);
  std::string hostPath;
  int fd = hostsvc::CreateTemporaryFile(dir.hostDir, "copy", 0666, &hostPath, m_onSignal.get());
  if (fd < 0) return Fail(DosErrorFromErrno(errno));
  m_hostPath = hostPath;
  m_hostDir = dir.hostDir;
  std::string name = hostPath.substr(hostPath.rfind('/') + 1);
  // Its DOS name in the directory already resolved: the path above it is not walked again.
  struct stat after {};
  const bool checked = stat(dir.hostDir.c_str(), &after) == 0 && S_ISDIR(after.st_mode);
  NoteEntryAdded(dir.hostDir, name, EntryKind::File, checked ? &after : nullptr);
  auto table =
      dir.drive == kHostFormDrive || !checked ? nullptr : GetCheckedDirTable(dir.hostDir, after);
  const DirEntry* entry = table ? table->FindHost(name) : nullptr;
  if (!entry) {
    close(fd);
    Remove();
    return Fail(DOSERR_ACCESS_DENIED);
  }
  if (entry->aliased) NoteLongName(entry->dos(), entry->host());
  NoteShown(*table, entry->dos());
  std::vector<std::string> parts = dir.parts;
  parts.emplace_back(entry->dos());
  m_path = DosPathText(dir.drive, parts);
  if (unsigned err = AdoptHostFile(fd, hostPath, &m_handle)) {
    m_handle = -1;
    Remove();
    return err;
  }
  return 0;
}

unsigned TempFile::Close() {
  if (m_handle < 0) return 0;
  unsigned err = _dos_close(m_handle);
  m_handle = -1;
  return err;
}

unsigned TempFile::Replace(const char* targetPath) {
  Close();
  if (m_hostPath.empty()) return Fail(DOSERR_FILE_NOT_FOUND);
  // From the rename on the name is the target's: the signal handler must not remove it.
  hostsvc::SignalsHeld held;
  unsigned err = _dos_replace(m_path.c_str(), targetPath);
  if (err != 0) return err;
  m_onSignal->Release();
  m_hostPath.clear();
  m_path.clear();
  return 0;
}

void TempFile::Remove() {
  Close();
  if (m_hostPath.empty()) return;
  if (m_path.empty() || _dos_delete(m_path.c_str()) != 0) {
    unlink(m_hostPath.c_str());
    InvalidateDirTable(m_hostDir);
  }
  m_onSignal->Release();
  m_hostPath.clear();
  m_path.clear();
}

}  // namespace dos
