#include "modules/lha/Crc16.h"

#include <array>
#include <cstring>

namespace lha {
namespace {

// Eight tables so that the bulk runs eight bytes per step; members are checked while they
// are extracted, so this sits on the decode path.
struct Tables {
  std::array<std::array<uint16_t, 256>, 8> t;
  Tables() {
    for (unsigned i = 0; i < 256; ++i) {
      uint16_t c = static_cast<uint16_t>(i);
      for (int k = 0; k < 8; ++k) c = (c & 1) ? static_cast<uint16_t>((c >> 1) ^ 0xA001) : c >> 1;
      t[0][i] = c;
    }
    for (unsigned i = 0; i < 256; ++i)
      for (int k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
  }
};

const Tables& GetTables() {
  static const Tables tables;
  return tables;
}

}  // namespace

uint16_t UpdateCrc16(uint16_t crc, const uint8_t* data, size_t size) {
  const auto& t = GetTables().t;
  while (size >= 8) {
    uint32_t lo = static_cast<uint32_t>(data[0] | data[1] << 8) ^ crc;
    crc = t[7][lo & 0xFF] ^ t[6][lo >> 8] ^ t[5][data[2]] ^ t[4][data[3]] ^ t[3][data[4]] ^
          t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
    data += 8;
    size -= 8;
  }
  while (size--) crc = (crc >> 8) ^ t[0][(crc ^ *data++) & 0xFF];
  return crc;
}

}  // namespace lha
