// CRC-16 of members and headers: polynomial 0x8005 processed LSB first (0xA001), initial 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lha {

uint16_t UpdateCrc16(uint16_t crc, const uint8_t* data, size_t size);
inline uint16_t Crc16(const uint8_t* data, size_t size) {
  return UpdateCrc16(0, data, size);
}

}  // namespace lha
