#include "modules/lha/LoadedArchive.h"

#include <time.h>

#include <algorithm>
#include <unordered_set>

namespace lha {
namespace {

std::shared_ptr<const LoadedArchive> g_kept;
size_t g_parses = 0;
std::unordered_set<std::string> g_written;

// A file changed this recently may change again within the same time stamp, unseen: it is
// not kept.
constexpr int64_t kRacyNs = 50'000'000;

int64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

Status LoadArchive(const std::string& hostPath, std::shared_ptr<const LoadedArchive>* out) {
  HostFileInfo before = StatHost(hostPath);
  if (!before.exists || !before.isRegular) return Status::IoError;
  if (g_kept && g_kept->hostPath == hostPath && SameFileState(g_kept->info, before)) {
    *out = g_kept;
    return Status::Ok;
  }
  g_kept.reset();
  auto a = std::make_shared<LoadedArchive>();
  a->hostPath = hostPath;
  a->info = before;
  if (a->file.Open(hostPath) != Status::Ok) return Status::IoError;
  a->archive.view = std::span<const uint8_t>(a->file.data(), a->file.size());
  ++g_parses;
  Status s = ReadMembers(a->archive);
  if (s != Status::Ok) return s;
  a->listed = ListedNames(a->archive.members);
  a->index = IndexListed(a->listed);
  // Kept only when the file read is the one stated, and has been still for a while.
  if (SameFileState(StatHost(hostPath), before) &&
      NowNs() - std::max(before.mtimeNs, before.ctimeNs) >= kRacyNs)
    g_kept = a;
  *out = std::move(a);
  return Status::Ok;
}

void ForgetLoadedArchives() {
  g_kept.reset();
}

bool FirstWriteInto(const std::string& hostDir) {
  constexpr size_t kDirectoriesKept = 4096;
  if (g_written.size() >= kDirectoriesKept) g_written.clear();
  return g_written.insert(hostDir).second;
}

void EndBatch() {
  ForgetLoadedArchives();
  g_written.clear();
}

size_t ArchiveParses() {
  return g_parses;
}

}  // namespace lha
