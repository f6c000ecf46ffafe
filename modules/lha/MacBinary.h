// Members written by the classic Mac OS archiver (OS id 'm') may hold a file as MacBinary:
// a 128-byte header, then the data fork padded to a multiple of 128 bytes. Such a member
// is extracted as its data fork alone, as the other archivers do; anything that is not
// plainly that wrapper is extracted as it is.
#pragma once

#include <cstddef>
#include <cstdint>

#include "modules/lha/MemberHeader.h"
#include "modules/lha/OutputWindow.h"

namespace lha {

constexpr size_t kMacBinaryHeader = 128;

// The data fork's length when `header` (128 bytes, the start of the member's decoded
// data) is a MacBinary header that fits the member: the old header form the archiver
// writes (the fields of later versions zero), the member's own name, a modification
// time within a day of the member's (the Mac keeps local time), and a data fork that,
// padded, makes up the rest of the member. Zero otherwise.
uint64_t MacBinaryDataFork(const MemberHeader& member, const uint8_t* header);

// `sink` fed with the member's data fork alone when its data starts with such a header;
// otherwise with all of it.
ByteSink DataForkSink(const MemberHeader& member, ByteSink sink);

}  // namespace lha
