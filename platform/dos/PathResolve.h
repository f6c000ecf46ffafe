// DOS paths ("C:\SUB\FILE.TXT", "..\X", "FILE") to host entries. Each part is looked up by
// its DOS name in the directory's table (a long host name given whole is accepted too), so
// an alias reaches exactly the entry it was made for or nothing. "." and ".." never climb
// above a drive's root, and only real directories are walked: never a symbolic link.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/DirTable.h"

namespace dos {

// The host path of `name` in the host directory `dir` ("/" included).
std::string JoinHost(const std::string& dir, std::string_view name);

struct ResolvedDir {
  int drive = 0;                   // 0 is A:; kHostFormDrive for the host form
  std::string hostDir;             // host path of the directory
  std::vector<std::string> parts;  // its DOS path below the root, part by part
  struct stat parentStatus {};     // of the directory holding it, when `parts` is not empty
  bool parentStatusTaken = false;  // else taken where it is needed
  struct stat status {};           // its own, when `statusTaken`: checked while resolving
  bool statusTaken = false;
};

// The table of a resolved directory, its status (when given) as checked for it.
std::shared_ptr<const DirTable> TableOf(const ResolvedDir& dir, struct stat* status = nullptr);
// The host directory holding `hostDir` ("/" for itself).
std::string ParentHostDir(const std::string& hostDir);

struct Resolved {
  ResolvedDir dir;    // the directory holding the named entry
  std::string name;   // the last part, upper-cased; empty when the path names a directory
  std::string typed;  // the last part as written
  std::shared_ptr<const DirTable> table;  // of `dir`
  const DirEntry* entry = nullptr;        // the entry when it exists

  bool IsDirectoryItself() const { return name.empty(); }
  std::string HostPath() const;  // of the entry (or of the directory itself)
};

// Parses the drive (or the host form of HostForm.h) and walks every part but the last. On failure
// returns the DOS error (15 no such drive, 21 not ready, 3 path not found).
unsigned ResolveParent(const char* path, ResolvedDir* dir, std::string* last);
// Also looks up the last part (absent is not an error here: `entry` stays null).
unsigned Resolve(const char* path, Resolved* out);

// The host name a new entry named `r.name` gets in `r.dir`: a recently seen long name of
// that alias, else the lower-case form of an all-upper-case name, else the name as written;
// never one that already exists on the host. Fails with 3 for a name DOS cannot hold.
unsigned NewHostName(const Resolved& r, std::string* hostName);

// Host path of a DOS path, existing or not; nothing when it cannot be resolved.
std::optional<std::string> HostPathOf(const char* dosPath);
// DOS path ("C:\A\B") of a host path inside some drive, part names as DOS shows them.
std::optional<std::string> DosPathOf(const std::string& hostPath);

// The DOS names of `hostPath` below the root of `drive`, part by part, as far as they are
// entries DOS can reach (directories, and a last part of any kind when `lastAnyKind`);
// `complete` tells whether every part was.
std::vector<std::string> DosPartsOfHost(int drive, const std::string& hostPath, bool lastAnyKind,
                                        bool* complete);

// The same below any host directory `root`.
std::vector<std::string> DosPartsBelow(const std::string& root, const std::string& hostPath,
                                       bool lastAnyKind, bool* complete);

// The DOS path "X:\A\B" of a resolved directory.
std::string DosPathText(int drive, const std::vector<std::string>& parts);

// A name part as DOS compares it: upper case, without the dot of an empty extension.
std::string CanonicalPart(const std::string& part);

}  // namespace dos
