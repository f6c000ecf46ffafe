#include "files/SortRecords.h"

#include <algorithm>
#include <utility>

#include "platform/win/base/Sjis.h"

namespace {

using Compare = int (*)(const FileEntry&, const FileEntry&, const HostNameList*);

int ByName(const FileEntry& a, const FileEntry& b, const HostNameList* hosts) {
  if (hosts) return CompareHostNames(hosts->At(a.HostName), hosts->At(b.HostName));
  return lstrcmp(a.Name, b.Name);
}
int ByExt(const FileEntry& a, const FileEntry& b, const HostNameList* hosts) {
  if (hosts)
    return CompareHostNames(HostExtension(hosts->At(a.HostName)),
                            HostExtension(hosts->At(b.HostName)));
  return lstrcmp(a.Ext, b.Ext);
}
int BySize(const FileEntry& a, const FileEntry& b, const HostNameList*) {
  return a.Size < b.Size ? -1 : (a.Size > b.Size ? 1 : 0);
}
// Chronological to two seconds: the date, then the time.
int ByDate(const FileEntry& a, const FileEntry& b, const HostNameList*) {
  if (a.Date != b.Date) return a.Date < b.Date ? -1 : 1;
  return a.Time < b.Time ? -1 : (a.Time > b.Time ? 1 : 0);
}

}  // namespace

void SortFlags::SetBits(int bits) {
  name = bits & 1 ? 1 : 0;
  ext = bits & 2 ? 1 : 0;
  size = bits & 4 ? 1 : 0;
  date = bits & 8 ? 1 : 0;
  reverse = bits & 16 ? 1 : 0;
}

SortFlags& ProgramSortFlags() {
  static SortFlags flags;
  return flags;
}

int LeadingDirectories(const FileEntry* records, int count) {
  int d = 0;
  while (d < count && records[d].IsDirectory()) ++d;
  return d;
}

void SortRecords(FileEntry* records, int count, const SortFlags& flags,
                 const HostNameList* hostNames) {
  int d = LeadingDirectories(records, count);
  if (d >= count) return;
  const int sign = flags.reverse ? -1 : 1;
  const std::pair<WORD, Compare> passes[] = {
      {flags.name, ByName}, {flags.ext, ByExt}, {flags.size, BySize}, {flags.date, ByDate}};
  // Stable passes: ties of a later key keep the order of the earlier ones.
  for (const auto& pass : passes) {
    if (!pass.first) continue;
    // A named copy, not a structured binding: clang 14 cannot capture one in a lambda.
    const Compare cmp = pass.second;
    std::stable_sort(records + d, records + count,
                     [cmp, sign, hostNames](const FileEntry& a, const FileEntry& b) {
                       return sign * cmp(a, b, hostNames) < 0;
                     });
  }
}
