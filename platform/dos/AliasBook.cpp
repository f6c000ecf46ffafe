#include "platform/dos/AliasBook.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "platform/dos/ShortName.h"

namespace dos {
namespace {

std::unordered_map<std::string, AliasBook> g_books;

bool ByHost(const AliasSlot& slot, uint64_t host) {
  return slot.host < host;
}

}  // namespace

const AliasSlot* AliasBook::Find(uint64_t host) const {
  auto it = std::lower_bound(slots.begin(), slots.end(), host, ByHost);
  return it != slots.end() && it->host == host ? &*it : nullptr;
}

void AliasBook::Set(const AliasSlot& slot) {
  auto it = std::lower_bound(slots.begin(), slots.end(), slot.host, ByHost);
  if (it != slots.end() && it->host == slot.host)
    *it = slot;
  else
    slots.insert(it, slot);
}

void AliasBook::Merge(std::vector<AliasSlot> more) {
  if (more.empty()) return;
  std::sort(more.begin(), more.end(),
            [](const AliasSlot& a, const AliasSlot& b) { return a.host < b.host; });
  std::vector<AliasSlot> merged;
  merged.reserve(slots.size() + more.size());
  auto old = slots.begin();
  for (const AliasSlot& s : more) {
    while (old != slots.end() && old->host < s.host) merged.push_back(*old++);
    if (old != slots.end() && old->host == s.host) ++old;  // the new one holds
    if (merged.empty() || merged.back().host != s.host) merged.push_back(s);
  }
  merged.insert(merged.end(), old, slots.end());
  slots.swap(merged);
}

void AliasBook::TrimGone(const std::unordered_set<uint64_t>& present, size_t keepGone) {
  if (slots.size() <= present.size() + keepGone) return;  // cannot hold that many gone
  size_t gone = 0;
  for (const AliasSlot& s : slots) gone += !present.count(s.host);
  if (gone <= keepGone) return;
  slots.erase(std::remove_if(slots.begin(), slots.end(),
                             [&](const AliasSlot& s) { return !present.count(s.host); }),
              slots.end());
}

uint64_t HostNameHash(std::string_view hostName) {
  return std::hash<std::string_view>{}(hostName);
}

uint32_t AliasHash(std::string_view dosName) {
  uint64_t h = std::hash<std::string_view>{}(dosName);
  return static_cast<uint32_t>(h ^ (h >> 32));
}

unsigned AliasNumberOf(std::string_view hostName, std::string_view dosName) {
  std::string_view base = dosName.substr(0, dosName.find('.'));
  size_t digits = base.size();
  while (digits > 0 && base[digits - 1] >= '0' && base[digits - 1] <= '9') --digits;
  if (digits == base.size() || digits == 0 || base[digits - 1] != '~' || base.size() - digits > 6)
    return 0;
  unsigned n = 0;
  for (char c : base.substr(digits)) n = n * 10 + static_cast<unsigned>(c - '0');
  // A '~' that is the second byte of a double-byte character fails here.
  return n > 0 && AliasCandidate(MakeAliasParts(hostName), n) == dosName ? n : 0;
}

AliasBook* BookOf(const std::string& hostDir, bool make) {
  if (make) return &g_books[hostDir];
  auto it = g_books.find(hostDir);
  return it == g_books.end() ? nullptr : &it->second;
}

void ForgetAliasBooks() {
  g_books.clear();
}

}  // namespace dos
