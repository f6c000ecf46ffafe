// The listing text of an archive. Fixed layout that callers parse by position:
//   line 1: the heading, "Name" at byte 1, so the first member line starts 151 bytes after
//           its "N" (two 76-byte lines from the start of the text);
//   line 2: a rule;
//   members: 74 characters and CR LF each; name 0-13 (a blank, then the name), unpacked
//           size 16-23, packed size 26-33, ratio 35-40, date 42-49, time 51-58;
//   a note line when the archive is damaged (after the members, which the count covers);
//   a rule and the total line, whose first non-blank within the last 58 bytes of the text
//           is the member count.
// Member lines are dropped from the end when the text would not fit, never the heading or
// the total line with the true count.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "modules/lha/MemberHeader.h"

namespace lha {

constexpr size_t kListingLine = 76;

// The text (without its terminating zero) for at most `capacity` bytes including that zero;
// nothing when not even the heading, the note and the total fit. `note` is cut to a line.
std::optional<std::string> FormatListing(const std::vector<MemberHeader>& members,
                                         const std::vector<std::string>& listedNames,
                                         size_t capacity, const std::string& note = {});

// Pieces of a member line, also used by tests.
std::string FormatRatio(uint64_t packed, uint64_t original);
std::string FormatDate(uint32_t dosDateTime);
std::string FormatTime(uint32_t dosDateTime);

}  // namespace lha
