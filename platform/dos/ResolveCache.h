// Directories already resolved, so that a DOS path is walked part by part only once. Each
// keeps its host path and the DOS names of its parts while it is still the same directory at
// that host path (one status call tells) and nothing of ours changed the directories above
// it; a disk reset or a new drive map forgets them all.
#pragma once

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

namespace dos {

struct ResolvedDir;

// The directory of `given` (the parts as written, below the root of `drive`) when its
// resolution still holds; `dir` then has its own status, freshly taken, and `aliased` (when
// given) the pairs KeepResolution was given.
bool FindResolution(int drive, const std::vector<std::string>& given, ResolvedDir* dir,
                    std::vector<std::pair<std::string, std::string>>* aliased = nullptr);
// Keeps the resolution of `given`, walked from the host directory `root`; `aliased` are the
// (DOS name, host name) pairs of its parts that show an alias, noted for tunnelling again at
// every use.
void KeepResolution(int drive, const std::vector<std::string>& given, const std::string& root,
                    const ResolvedDir& dir,
                    std::vector<std::pair<std::string, std::string>> aliased);
// The names in `hostDir` changed: the paths that lead through it (or to it) are walked again.
void ForgetResolutionsAt(const std::string& hostDir);
void ForgetResolutions();

}  // namespace dos
