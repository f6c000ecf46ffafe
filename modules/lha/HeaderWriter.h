// Writing member headers. Members are written as level 1 headers with OS id 'M': the DOS
// time stamp and attribute live in the base header, as DOS archivers write them, and every
// reader of the format understands them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modules/lha/MemberHeader.h"

namespace lha {

// The longest name a level 1 base header holds (its size is one byte).
constexpr size_t kMaxStoredName = 230;

// Appends the header of a member with `packedSize` bytes of data to `out`. Uses
// header.methodId, originalSize, dosDateTime, attribute, crc and name (Shift-JIS, no
// directories). Nothing when the name is too long.
bool AppendLevel1Header(const MemberHeader& header, uint64_t packedSize, std::vector<uint8_t>& out);

}  // namespace lha
