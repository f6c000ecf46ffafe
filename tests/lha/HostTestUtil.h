// Helpers of the archiver tests: a temporary directory, whole-file reads and writes, and
// archives built in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modules/lha/MemberHeader.h"

namespace lhatest {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return m_path; }
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteText(const std::string& path, const std::string& text);
bool Exists(const std::string& path);
std::string Fixture(const std::string& name);

// Deterministic test data: text-like, random, or runs.
std::vector<uint8_t> TextData(size_t size, uint32_t seed);
std::vector<uint8_t> RandomData(size_t size, uint32_t seed);

// One stored (-lh0-) or given member appended as a level 0/1/2 header, for crafted archives.
struct CraftedMember {
  std::string path;  // stored path bytes, separators as given
  std::vector<uint8_t> data;
  std::string method = "-lh0-";
  std::vector<uint8_t> packed;  // when empty, data is stored
  int level = 1;
  std::optional<uint16_t> unixMode;
  std::optional<uint16_t> crcOverride;
  char osId = 0;                     // 0: 'M' at level 1, 'U' at level 2
  int64_t unixTime = 1700000000;     // level 2
  bool sizeLeavesOutItself = false;  // level 2 size field 2 short, as the OS-9/68k archiver writes
};
// The DOS time stamp of crafted level 0 and 1 members.
constexpr uint32_t kCraftedDosTime = 0x5A6B0000u | (12u << 11);  // 2025-03-11 12:00

// The 128-byte header of MacBinary's first version, as the classic Mac OS archiver writes
// it: a name, a data fork length, and creation and modification times (given as Unix
// times, stored as the Mac's seconds since 1904).
std::vector<uint8_t> MacBinaryHeader(const std::string& name, uint32_t dataFork,
                                     int64_t unixModified);

// A member stored as it is, or with a given method and packed bytes.
CraftedMember Stored(std::string path, std::vector<uint8_t> data, int level = 1);
std::vector<uint8_t> CraftArchive(const std::vector<CraftedMember>& members);

}  // namespace lhatest
