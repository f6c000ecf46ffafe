// The desktop's trash: a file, link or whole directory tree moved where every desktop file
// manager lists and restores it. The home file system's trash is $XDG_DATA_HOME/Trash,
// another file system's is $topdir/.Trash-$uid, each entry with a .trashinfo holding its
// original path and the time it went. The entry is only ever renamed, never copied: a link
// goes itself, not what it points to, and nothing is lost on a failure.
#pragma once

#include <string>

namespace hostsvc {

enum class TrashOutcome {
  Moved,
  NoTrash,  // that file system has no trash (system mounts such as a tmpfs, or a mount in between)
  NotFound,
  Denied,
  Failed,
};

struct TrashResult {
  TrashOutcome outcome = TrashOutcome::Failed;
  std::string message;  // the host's text for the user (UTF-8); empty once moved
};

TrashResult MoveToTrash(const std::string& hostPath);

}  // namespace hostsvc
