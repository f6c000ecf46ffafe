// One directory of a drive's tree: the 26-byte record of the tree array and of the tree cache
// file, integers little-endian. The cache writes these bytes as they are, so the layout is
// fixed byte for byte.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)
struct TreeEntry {
  char Name[14];     // NUL-terminated; byte 13 always 0
  uint16_t Level;    // 0 root, 255 end marker
  uint16_t Current;  // 1 on the current record
  int32_t X;         // name box in the horizontal tree, tree coordinates
  int32_t Y;
};
#pragma pack(pop)

static_assert(sizeof(TreeEntry) == 26, "the tree record is 26 bytes");
static_assert(std::endian::native == std::endian::little, "records are stored as they are");

constexpr uint16_t kEndLevel = 255;
constexpr const char* kEndMarkerName = "End Of Dir";

// Writes a record with only its name and level set; X and Y are the layout's.
inline void WriteTreeEntry(TreeEntry& e, const char* name, uint16_t level) {
  std::memset(e.Name, 0, 13);
  std::memcpy(e.Name, name, strnlen(name, 12));
  e.Name[13] = 0;
  e.Level = level;
  e.Current = 0;
}
