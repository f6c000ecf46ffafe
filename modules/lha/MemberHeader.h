// One member's header as read from or written to an archive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modules/lha/Method.h"

namespace lha {

// DOS file attribute bits.
constexpr uint8_t kAttrReadOnly = 0x01;
constexpr uint8_t kAttrHidden = 0x02;
constexpr uint8_t kAttrSystem = 0x04;
constexpr uint8_t kAttrDirectory = 0x10;
constexpr uint8_t kAttrArchive = 0x20;

struct MemberHeader {
  std::string methodId;          // the five bytes as stored, "-lh5-"
  std::optional<Method> method;  // empty for methods this archiver does not know
  uint64_t packedSize = 0;
  uint64_t originalSize = 0;
  uint32_t dosDateTime = 0;         // date in the high word, time in the low word
  std::optional<int64_t> unixTime;  // the time as the header stores it, where it is a Unix time
  uint8_t attribute = kAttrArchive;
  int level = 0;
  std::vector<std::string> directories;  // Shift-JIS components of the stored path
  std::string name;                      // last component, Shift-JIS
  std::optional<uint16_t> crc;           // absent in some level 0 headers
  char osId = 0;
  std::optional<uint16_t> unixMode;
  bool isSymlink = false;

  // Where it sits in the archive.
  uint64_t headerOffset = 0;
  uint64_t headerSize = 0;
  uint64_t dataOffset = 0;

  bool isDirectory() const { return method == Method::Lhd; }
};

// Converts between the DOS packed date/time and a host time (seconds since the epoch,
// interpreted in local time as DOS does).
uint32_t UnixToDosDateTime(int64_t unixTime);
int64_t DosDateTimeToUnix(uint32_t dosDateTime);

}  // namespace lha
