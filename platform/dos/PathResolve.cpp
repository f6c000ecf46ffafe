#include "platform/dos/PathResolve.h"

#include <sys/stat.h>

#include <cctype>
#include <cstring>

#include "platform/dos/CurrentDir.h"
#include "platform/dos/DosTypes.h"
#include "platform/dos/Drives.h"
#include "platform/dos/HostForm.h"
#include "platform/dos/ResolveCache.h"
#include "platform/dos/ShortName.h"
#include "platform/dos/Tunnel.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/profile/WindowsDirectory.h"

namespace dos {
namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

std::vector<std::string> SplitParts(std::string_view rest) {
  std::vector<std::string> parts;
  std::string current;
  for (size_t i = 0; i < rest.size(); ++i) {
    char c = rest[i];
    if (IsDBCSLeadByte(c) && i + 1 < rest.size()) {
      current += rest.substr(i, 2);
      ++i;
      continue;
    }
    if (IsSeparator(c)) {
      parts.push_back(std::move(current));
      current.clear();
      continue;
    }
    current += c;
  }
  parts.push_back(std::move(current));
  return parts;
}

// The entry a part names: by DOS name, else by its whole long host name.
const DirEntry* LookUp(const DirTable& table, const std::string& part) {
  std::string dosName = CanonicalPart(part);
  if (table.FindDos(dosName) || table.hasMovedNames) {
    if (const DirEntry* e = EntryMeant(table, dosName)) return e;
    if (table.FindDos(dosName)) return nullptr;  // moved on, and its old entry is gone
  }
  auto host = win::Cp932ToUtf8(part, true);
  return host ? table.FindHost(*host) : nullptr;
}

void NoteIfAliased(const DirEntry& e) {
  if (e.aliased) NoteLongName(e.dos(), e.host());
}

bool IsCreatableLongName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == '*' || c == '?' || c == '/' || c == '\\' || c == ':') return false;
  return true;
}

bool HostExists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// Lets profile calls take file names with a DOS drive or directory.
std::optional<std::string> ResolveProfilePath(std::string_view dosPath) {
  return HostPathOf(std::string(dosPath).c_str());
}
[[maybe_unused]] const bool g_profileResolver =
    (win::SetProfilePathResolver(&ResolveProfilePath), true);

}  // namespace

// The part as DOS compares it: upper case, without the dot of an empty extension.
std::string CanonicalPart(const std::string& part) {
  std::string s = AnsiUpperString(part);
  while (s.size() > 1 && s.back() == '.' && s != "..") s.pop_back();
  return s;
}

std::string JoinHost(const std::string& dir, std::string_view name) {
  std::string path = dir == "/" ? std::string() : dir;
  return path.append("/").append(name);
}

std::string Resolved::HostPath() const {
  if (!entry) return dir.hostDir;
  return JoinHost(dir.hostDir, entry->host());
}

std::string DosPathText(int drive, const std::vector<std::string>& parts) {
  std::string text;
  text += static_cast<char>('A' + drive);
  text += ":\\";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) text += '\\';
    text += parts[i];
  }
  return text;
}

unsigned ResolveParent(const char* path, ResolvedDir* dir, std::string* last) {
  std::string_view p(path ? path : "");
  std::string_view below;
  const bool hostForm = IsHostForm(p, &below);
  int drive = hostForm ? kHostFormDrive : CurrentDrive();
  std::string root(hostForm ? 1 : 0, '/');
  std::vector<std::string> parts;
  // A fixed drive's readiness shows in the check of a resolved directory itself.
  bool readyShowsInDirectory = hostForm;
  if (hostForm) {
    p = below;
  } else {
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
      drive = std::toupper(static_cast<unsigned char>(p[0])) - 'A';
      p.remove_prefix(2);
    }
    const DriveInfo* info = GetDriveInfo(drive);
    if (!info) return DOSERR_INVALID_DRIVE;
    readyShowsInDirectory = info->kind != DriveKind::Removable;
    if (!readyShowsInDirectory && !IsDriveReady(drive)) return DOSERR_NOT_READY;
    root = info->root;
    if (p.empty() || !IsSeparator(p[0])) parts = CurrentParts(drive);
  }
  std::vector<std::string> given = SplitParts(p);
  std::string lastPart = given.back();
  given.pop_back();
  if (lastPart == "." || lastPart == "..") {
    given.push_back(lastPart);
    lastPart.clear();
  }
  bool aboveRoot = false;
  for (const auto& part : given) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (parts.empty()) {
        aboveRoot = true;  // never above the root
        break;
      }
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }

  // 1. A directory resolved before, still the same one.
  if (!aboveRoot && FindResolution(drive, parts, dir)) {
    if (hostForm && !IsReachableHostDir(dir->hostDir)) return DOSERR_PATH_NOT_FOUND;
    *last = std::move(lastPart);
    return 0;
  }
  if (!hostForm && readyShowsInDirectory && !IsDriveReady(drive)) return DOSERR_NOT_READY;
  if (aboveRoot) return DOSERR_PATH_NOT_FOUND;

  // 2. Otherwise the parts in their parents' tables, from the parent resolved before (a tree
  //    walk's next directory) or else from the root.
  std::vector<std::pair<std::string, std::string>> aliased;
  size_t from = 0;
  if (!parts.empty()) {
    const std::vector<std::string> above(parts.begin(), parts.end() - 1);
    if (FindResolution(drive, above, dir, &aliased)) from = above.size();
  }
  if (from == 0) {
    dir->drive = drive;
    dir->hostDir = root;
    dir->parts.clear();
    dir->parentStatusTaken = false;
    dir->statusTaken = false;
  }
  for (size_t i = from; i < parts.size(); ++i) {
    std::shared_ptr<const DirTable> table;
    if (dir->statusTaken) {
      dir->parentStatus = dir->status;
      table = GetCheckedDirTable(dir->hostDir, dir->status);
    } else {
      table = GetDirTable(dir->hostDir, &dir->parentStatus);
    }
    dir->statusTaken = false;
    const DirEntry* e = table ? LookUp(*table, parts[i]) : nullptr;
    if (!e || e->kind != EntryKind::Directory) return DOSERR_PATH_NOT_FOUND;
    NoteIfAliased(*e);
    if (e->aliased) aliased.emplace_back(e->dos(), e->host());
    dir->parts.emplace_back(e->dos());
    dir->hostDir = JoinHost(dir->hostDir, e->host());
    dir->parentStatusTaken = true;
  }
  if (hostForm && !IsReachableHostDir(dir->hostDir)) return DOSERR_PATH_NOT_FOUND;
  dir->statusTaken = stat(dir->hostDir.c_str(), &dir->status) == 0 && S_ISDIR(dir->status.st_mode);
  KeepResolution(drive, parts, root, *dir, std::move(aliased));
  *last = std::move(lastPart);
  return 0;
}

std::shared_ptr<const DirTable> TableOf(const ResolvedDir& dir, struct stat* status) {
  if (!dir.statusTaken) return GetDirTable(dir.hostDir, status);
  if (status) *status = dir.status;
  return GetCheckedDirTable(dir.hostDir, dir.status);
}

std::string ParentHostDir(const std::string& hostDir) {
  size_t slash = hostDir.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : hostDir.substr(0, slash);
}

unsigned Resolve(const char* path, Resolved* out) {
  std::string last;
  if (unsigned err = ResolveParent(path, &out->dir, &last)) return err;
  out->table = TableOf(out->dir);
  if (!out->table) return DOSERR_PATH_NOT_FOUND;
  out->entry = nullptr;
  out->name.clear();
  out->typed.clear();
  if (last.empty()) return 0;
  out->name = CanonicalPart(last);
  out->typed = last;
  out->entry = LookUp(*out->table, last);
  if (out->entry) NoteIfAliased(*out->entry);
  return 0;
}

unsigned NewHostName(const Resolved& r, std::string* hostName) {
  std::vector<std::string> candidates;
  if (IsDosShortName(r.name)) {
    if (auto tunnelled = TunnelledName(r.name)) candidates.push_back(*tunnelled);
    if (auto lower = DefaultHostName(r.name)) candidates.push_back(*lower);
    if (auto same = win::Cp932ToUtf8(r.name, true)) candidates.push_back(*same);
  } else {
    // A long name given whole (by the archiver or a drop) is created as it is.
    auto same = win::Cp932ToUtf8(r.typed, true);
    if (same && IsCreatableLongName(*same)) candidates.push_back(*same);
  }
  for (const auto& name : candidates) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
      continue;
    if (HostExists(JoinHost(r.dir.hostDir, name))) continue;
    *hostName = name;
    return 0;
  }
  return candidates.empty() ? DOSERR_PATH_NOT_FOUND : DOSERR_ACCESS_DENIED;
}

std::optional<std::string> HostPathOf(const char* dosPath) {
  Resolved r;
  if (Resolve(dosPath, &r) != 0) return std::nullopt;
  if (r.entry || r.IsDirectoryItself()) return r.HostPath();
  std::string name;
  if (NewHostName(r, &name) != 0) return std::nullopt;
  return JoinHost(r.dir.hostDir, name);
}

std::vector<std::string> DosPartsOfHost(int drive, const std::string& hostPath, bool lastAnyKind,
                                        bool* complete) {
  *complete = false;
  const DriveInfo* info = GetDriveInfo(drive);
  if (!info) return {};
  return DosPartsBelow(info->root, hostPath, lastAnyKind, complete);
}

std::vector<std::string> DosPartsBelow(const std::string& root, const std::string& hostPath,
                                       bool lastAnyKind, bool* complete) {
  std::vector<std::string> parts;
  *complete = false;
  std::string dir = root;
  std::string rest = hostPath.substr(std::min(hostPath.size(), dir == "/" ? 1 : dir.size() + 1));
  size_t start = 0;
  while (start < rest.size()) {
    size_t slash = rest.find('/', start);
    size_t end = slash == std::string::npos ? rest.size() : slash;
    std::string name = rest.substr(start, end - start);
    start = end + 1;
    if (name.empty() || name == ".") continue;
    if (name == "..") return parts;
    auto table = GetDirTable(dir);
    const DirEntry* e = table ? table->FindHost(name) : nullptr;
    bool isLast = start >= rest.size();
    if (!e || (e->kind != EntryKind::Directory && !(isLast && lastAnyKind))) return parts;
    NoteIfAliased(*e);
    NoteShown(*table, e->dos());
    parts.emplace_back(e->dos());
    dir = JoinHost(dir, e->host());
  }
  *complete = true;
  return parts;
}

std::optional<std::string> DosPathOf(const std::string& hostPath) {
  int drive = DriveOfHostPath(hostPath);
  if (drive < 0) return std::nullopt;
  bool complete = false;
  auto parts = DosPartsOfHost(drive, hostPath, true, &complete);
  if (!complete) return std::nullopt;
  return DosPathText(drive, parts);
}

}  // namespace dos
