// Any bytes as an archive: walk the headers, name the members, format the listing, and
// decode every member whose data is small, as listing and extraction would (a Mac
// member's wrapper taken off).
#include <cstddef>
#include <cstdint>

#include "modules/lha/Archive.h"
#include "modules/lha/Listing.h"
#include "modules/lha/MacBinary.h"
#include "modules/lha/MemberNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lha::Archive a;
  a.bytes.assign(data, data + size);
  if (lha::ReadMembers(a) != lha::Status::Ok) return 0;
  auto names = lha::ListedNames(a.members);
  lha::FormatListing(a.members, names, 6960);
  for (const auto& m : a.members) {
    if (m.originalSize > (1u << 20)) continue;
    lha::DecodeMember(a, m, lha::DataForkSink(m, [](const uint8_t*, size_t) { return true; }));
  }
  return 0;
}
