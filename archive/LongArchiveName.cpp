#include "archive/LongArchiveName.h"

#include <optional>

#include "common/ErrorBox.h"
#include "common/LongEntry.h"
#include "common/Paths.h"
#include "common/StringIds.h"
#include "ops/LongNewName.h"
#include "platform/win/base/Sjis.h"

namespace {

struct DirAndName {
  std::string dir, name;
};

std::optional<DirAndName> Split(const std::string& path) {
  const size_t slash = win::FindLastByte(path, '\\');
  if (slash == std::string::npos) return std::nullopt;
  return DirAndName{path.substr(0, slash == 2 ? 3 : slash), path.substr(slash + 1)};
}

}  // namespace

bool LongArchivePath(HWND owner, std::string* path) {
  std::optional<DirAndName> parts = Split(*path);
  if (!parts) return true;  // a name in the current directory, as typed
  const std::string& dir = parts->dir;
  const std::string& name = parts->name;
  std::string takenDos;
  switch (CheckLongName(dir, name, nullptr, &takenDos)) {
    case LongNameVerdict::kBad:
      ShowError(owner, kStrBadFileName);
      return false;
    case LongNameVerdict::kTaken:
      *path = JoinLongPath(dir, takenDos);
      return true;
    case LongNameVerdict::kFree:
      break;
  }
  // The archiver's command lines hold DOS paths: a longer one is said to be too long.
  std::optional<std::string> whole = JoinPath(dir, name);
  if (!whole) {
    ShowError(owner, kStrDirNameTooLong);
    return false;
  }
  *path = name.find(' ') == std::string::npos ? *whole : '"' + *whole + '"';
  return true;
}

void NameMadeArchive(std::string* path) {
  if (path->size() < 2 || path->front() != '"' || path->back() != '"') return;
  std::optional<DirAndName> parts = Split(path->substr(1, path->size() - 2));
  std::optional<dos::long_find_t> made =
      parts ? LongEntryByHostName(parts->dir, parts->name) : std::nullopt;
  if (std::optional<std::string> dosPath = made ? JoinPath(parts->dir, made->name) : std::nullopt)
    *path = *dosPath;
}
