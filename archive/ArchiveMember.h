// One member of an archive as its listing shows it: six zero-ended text fields copied from
// the listing's columns as they are, blanks included.
#pragma once

#pragma pack(push, 1)
struct ArchiveMember {
  char Name[15];
  char Unpacked[9];
  char Packed[9];
  char Ratio[7];
  char Date[9];
  char Time[9];
};
#pragma pack(pop)

static_assert(sizeof(ArchiveMember) == 58, "the member record is 58 bytes");

// The most members the dialog lists, and the room of the member table.
constexpr int kMaxListedMembers = 100;
constexpr int kMemberTableRecords = 120;
