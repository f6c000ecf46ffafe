// An archive read into memory: its members in stored order, found by walking the headers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "modules/lha/LhaStatus.h"
#include "modules/lha/MemberHeader.h"
#include "modules/lha/OutputWindow.h"

namespace lha {

// Where the members of a damaged archive stop: a header cut short or broken, or a member
// whose data runs past the end of the file. The members before it are whole.
struct ArchiveDamage {
  size_t offset = 0;
  Status status = Status::BadHeader;
  int level = 0;  // the header's level, for Status::UnknownHeader
};

struct Archive {
  std::vector<uint8_t> bytes;     // the archive's contents, or
  std::span<const uint8_t> view;  // a view of them (a mapped file)
  const uint8_t* data() const { return view.empty() ? bytes.data() : view.data(); }
  size_t size() const { return view.empty() ? bytes.size() : view.size(); }
  std::vector<MemberHeader> members;
  // Offset of the first member: other than 0 when the archive follows a program that
  // extracts it (a self-extracting archive).
  size_t start = 0;
  // Offset of the end byte or of whatever follows the last member.
  size_t end = 0;
  std::optional<ArchiveDamage> damage;
};

// Members stop at an end byte, at the end of the file, or at bytes that are no header
// (trailing padding). A file whose first bytes are no header is an archive only when a
// whole header follows within its first 64 KB (after a self-extracting program); one whose
// first header is broken fails with its status. Damage after at least one whole member
// (a file cut short, a broken header) keeps the members before it and is noted in `damage`.
Status ReadMembers(Archive& archive);

// Decodes one member's data into `sink`, checking its CRC.
Status DecodeMember(const Archive& archive, const MemberHeader& member, const ByteSink& sink);
Status DecodeMemberData(const MemberHeader& member, const uint8_t* packed, const ByteSink& sink);

}  // namespace lha
