// An archive read and parsed for the commands on it. The dialog makes one call per
// selected member, and each would otherwise read and parse the whole archive again: the
// archive last loaded is kept while its file is the same file in the same state (path,
// device and inode, size, modification and change times), dropped at once by our own
// changes to it, and when the module is unloaded.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "modules/lha/Archive.h"
#include "modules/lha/HostFiles.h"
#include "modules/lha/MemberNames.h"

namespace lha {

struct LoadedArchive {
  std::string hostPath;
  HostFileInfo info;
  MappedFile file;
  Archive archive;
  std::vector<std::string> listed;
  ListedIndex index;  // of `listed`

  std::optional<size_t> Find(std::string_view name) const {
    return FindMember(archive.members, listed, index, name);
  }
};

// The archive at `hostPath`, parsed now or kept from an earlier call.
Status LoadArchive(const std::string& hostPath, std::shared_ptr<const LoadedArchive>* out);

// The kept archive is read again at its next use (our own change to it).
void ForgetLoadedArchives();

// True the first time in a batch that a member is extracted into `hostDir`: its leftover
// temporary files are swept then, not once for every member (each sweep reads it whole).
bool FirstWriteInto(const std::string& hostDir);

// The module is unloaded: the kept archive goes, and directories are swept again.
void EndBatch();

// How many times an archive was read and parsed in this process (benchmarks, tests).
size_t ArchiveParses();

}  // namespace lha
