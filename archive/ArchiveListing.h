// The member list of an archive, read from the archiver's listing text at fixed positions:
// the heading word "Name", member lines every 76 bytes from 151 bytes after its "N", and the
// total line whose first number within the last 58 bytes is the member count.
#pragma once

#include <cstddef>
#include <string>

#include "archive/ArchiveMember.h"
#include "platform/win/Windows.h"

// The listing buffer of the operations dialog: the listing of 100 members with its heading,
// rule, damage note and total line must fit, or the members after the 87th would be lost.
constexpr WORD kListingBytes = 8192;

struct ParsedListing {
  int total = 0;     // the count the total line gives
  int count = 0;     // members copied into the table (at most kMaxListedMembers)
  std::string note;  // the archiver's note on a damaged archive, blanks at the end cut
};

// Reads `length` bytes of listing text into `table` (room for kMaxListedMembers records).
ParsedListing ParseListing(const char* text, size_t length, ArchiveMember* table);

// Lists the archive at `path` through the archiver, into `buffer` (kListingBytes) and
// `table`, with `dialog` disabled while it runs. Returns the member count; 0 also after a
// failure. An archive that does not exist gives 0 without a word; one the archiver refuses
// gives its message, after which the caller closes. `refused` tells the two apart.
int ReadListing(HWND dialog, LPCSTR path, LPSTR buffer, ArchiveMember* table, bool* refused);

// A member line of the list box: the six fields joined by tabs.
std::string MemberLine(const ArchiveMember& m);

// The member name of a list line: from its first blank up to its first tab.
std::string MemberNameOf(const std::string& line);
