#include "platform/dos/Trash.h"

#include <string>
#include <vector>

#include "platform/dos/CurrentDir.h"
#include "platform/dos/DirTable.h"
#include "platform/dos/DosError.h"
#include "platform/dos/DosTypes.h"
#include "platform/dos/PathResolve.h"
#include "platform/hostsvc/Trash.h"
#include "platform/win/base/Cp932.h"

namespace dos {
namespace {

std::string g_message;

unsigned DosErrorOf(hostsvc::TrashOutcome outcome) {
  switch (outcome) {
    case hostsvc::TrashOutcome::Moved:
      return 0;
    case hostsvc::TrashOutcome::NoTrash:
      return DOSERR_NO_TRASH;
    case hostsvc::TrashOutcome::NotFound:
      return DOSERR_FILE_NOT_FOUND;
    case hostsvc::TrashOutcome::Denied:
      return DOSERR_ACCESS_DENIED;
    case hostsvc::TrashOutcome::Failed:
      break;
  }
  return DOSERR_GENERAL_FAILURE;
}

}  // namespace

unsigned _dos_trash(const char* path) {
  g_message.clear();
  Resolved r;
  if (unsigned err = Resolve(path, &r)) return Fail(err);
  // A drive's root or a path ending in a backslash is refused as removing a directory does.
  if (r.IsDirectoryItself()) return Fail(DOSERR_CURRENT_DIRECTORY);
  if (!r.entry) return Fail(DOSERR_FILE_NOT_FOUND);
  const bool directory = r.entry->kind == EntryKind::Directory;
  if (directory) {
    std::vector<std::string> parts = r.dir.parts;
    parts.emplace_back(r.entry->dos());
    if (IsCurrentDirectory(r.dir.drive, parts)) return Fail(DOSERR_CURRENT_DIRECTORY);
  }
  const std::string host = r.HostPath();
  const std::string hostName(r.entry->host());
  // The tables are patched in place once nothing here holds them any more.
  r.entry = nullptr;
  r.table.reset();
  hostsvc::TrashResult moved = hostsvc::MoveToTrash(host);
  if (moved.outcome != hostsvc::TrashOutcome::Moved) {
    g_message = win::Utf8ToCp932(moved.message).value_or(std::string());
    if (moved.outcome == hostsvc::TrashOutcome::NotFound) InvalidateDirTable(r.dir.hostDir);
    return Fail(DosErrorOf(moved.outcome));
  }
  NoteEntryRemoved(r.dir.hostDir, hostName);
  if (directory) InvalidateDirTable(host);
  return 0;
}

const std::string& TrashMessage() {
  return g_message;
}

}  // namespace dos
