// One listed file or directory: the record of the frame's file list block. The size is the
// true one, beyond 4 GB too; nothing stores these records on disk.
#pragma once

#include <cstdint>
#include <string>

inline constexpr uint16_t FE_CURSOR = 1;
inline constexpr uint16_t FE_MARKED = 2;
inline constexpr uint8_t FA_DIRECTORY = 0x10;

struct FileEntry {
  char Name[9];    // base name, up to the first "."
  char Ext[4];     // after the last "."; empty without one
  uint8_t Attrib;  // DOS attribute byte
  uint16_t Date;   // DOS packed date
  uint16_t Time;   // DOS packed time
  uint16_t State;  // FE_CURSOR, FE_MARKED
  // Where the listing keeps the host name (HostNameList); 0 when it keeps none. In the
  // record, so that a sort moves the name with its entry.
  uint32_t HostName;
  uint64_t Size;  // 0 for directories

  bool IsDirectory() const { return (Attrib & FA_DIRECTORY) != 0; }
  bool IsParent() const { return Name[0] == '.' && Name[1] == '.' && Name[2] == 0; }
  bool IsMarked() const { return (State & FE_MARKED) != 0; }
  // Name, then "." and Ext when Ext is not empty.
  std::string FullName() const;
};
static_assert(sizeof(FileEntry) == 32, "the file list block is sized by the record");
