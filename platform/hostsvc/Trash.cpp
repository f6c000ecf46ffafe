#include "platform/hostsvc/Trash.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <optional>

namespace hostsvc {
namespace {

TrashOutcome OutcomeOf(const GError* error) {
  if (error->domain != G_IO_ERROR) return TrashOutcome::Failed;
  switch (error->code) {
    case G_IO_ERROR_NOT_SUPPORTED:
      return TrashOutcome::NoTrash;
    case G_IO_ERROR_NOT_FOUND:
      return TrashOutcome::NotFound;
    case G_IO_ERROR_PERMISSION_DENIED:
      return TrashOutcome::Denied;
    default:
      return TrashOutcome::Failed;
  }
}

struct MountOf {
  dev_t dev = 0;
  bool hasMountId = false;  // kernels before 5.8 do not tell the mount
  unsigned long long mountId = 0;
};

std::optional<MountOf> MountOfPath(const std::string& path) {
  struct statx stx {};
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_MNT_ID, &stx) != 0) return std::nullopt;
  MountOf m;
  m.dev = makedev(stx.stx_dev_major, stx.stx_dev_minor);
  m.hasMountId = (stx.stx_mask & STATX_MNT_ID) != 0;
  m.mountId = stx.stx_mnt_id;
  return m;
}

// The trash directory, or the nearest directory above it that exists (it is made on first use).
std::optional<MountOf> MountOfHomeTrash() {
  std::filesystem::path dir = std::filesystem::path(g_get_user_data_dir()) / "Trash";
  while (true) {
    if (auto m = MountOfPath(dir.string())) return m;
    if (!dir.has_parent_path() || dir.parent_path() == dir) return std::nullopt;
    dir = dir.parent_path();
  }
}

// An entry on the home's device whose directory lies on another mount of it (a bind mount)
// cannot be renamed into the home trash. GIO finds that out only from the failed rename,
// after writing the info file, and leaks on the way: it is told here first.
bool BehindAnotherMountOfHome(const std::string& hostPath) {
  std::filesystem::path entry(hostPath);
  while (!entry.has_filename() && entry.has_parent_path() && entry.parent_path() != entry)
    entry = entry.parent_path();  // "a/b/" names b
  std::filesystem::path parent = entry.parent_path();
  auto dir = MountOfPath(parent.empty() ? "." : parent.string());
  auto home = MountOfPath(g_get_home_dir());
  auto trash = MountOfHomeTrash();
  if (!dir || !home || !trash || dir->dev != home->dev) return false;
  return dir->hasMountId && trash->hasMountId && dir->mountId != trash->mountId;
}

}  // namespace

TrashResult MoveToTrash(const std::string& hostPath) {
  TrashResult result;
  // An empty path would name the working directory.
  if (hostPath.empty()) {
    result.outcome = TrashOutcome::NotFound;
    result.message = "No file named";
    return result;
  }
  if (BehindAnotherMountOfHome(hostPath)) {
    result.outcome = TrashOutcome::NoTrash;
    result.message = "Unable to trash file " + hostPath + " across filesystem boundaries";
    return result;
  }
  GFile* file = g_file_new_for_path(hostPath.c_str());
  GError* error = nullptr;
  if (g_file_trash(file, nullptr, &error)) {
    result.outcome = TrashOutcome::Moved;
  } else {
    result.outcome = error ? OutcomeOf(error) : TrashOutcome::Failed;
    result.message = error && error->message ? error->message : "The trash failed";
  }
  if (error) g_error_free(error);
  g_object_unref(file);
  return result;
}

}  // namespace hostsvc
