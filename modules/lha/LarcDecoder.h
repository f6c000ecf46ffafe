// Decoders of the two LArc methods. Both address their window by absolute position in a
// ring, starting a little before its end: -lzs- (2 KB of blanks, one flag bit, then a
// literal byte or an 11-bit position and a 4-bit length from 2) and -lz5- (4 KB with a
// fixed pattern, flag bytes for eight items each, then a literal byte or two bytes of a
// 12-bit position and a 4-bit length from 3).
#pragma once

#include <cstddef>
#include <cstdint>

#include "modules/lha/LhaStatus.h"
#include "modules/lha/OutputWindow.h"

namespace lha {

// `out` must have been made with the method's window size (2048 and 4096 bytes).
Status DecodeLzs(const uint8_t* packed, size_t size, OutputWindow& out);
Status DecodeLz5(const uint8_t* packed, size_t size, OutputWindow& out);

}  // namespace lha
