// Reading member headers, levels 0 to 3, from an archive held in memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "modules/lha/LhaStatus.h"
#include "modules/lha/MemberHeader.h"

namespace lha {

// What lies at `offset`: a member, or the end of the archive (an end byte, the end of the
// file, or bytes too few to hold a header).
struct HeaderAt {
  bool end = false;
  MemberHeader header;
};

// Parses the header at `offset`. The member's data must lie within the file.
Result<HeaderAt> ParseHeader(const uint8_t* data, size_t size, size_t offset);

}  // namespace lha
