#include "platform/hostsvc/Trash.h"

#include <gio/gio.h>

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

}  // namespace

TrashResult MoveToTrash(const std::string& hostPath) {
  TrashResult result;
  // An empty path would name the working directory.
  if (hostPath.empty()) {
    result.outcome = TrashOutcome::NotFound;
    result.message = "No file named";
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
