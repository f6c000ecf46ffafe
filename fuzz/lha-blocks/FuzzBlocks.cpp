// The block decoder of -lh4- to -lh7-. First byte: the method (low two bits) and the
// declared size (with the second byte, in kilobytes); the rest is the packed stream.
#include <cstddef>
#include <cstdint>

#include "modules/lha/BlockDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static const int kBits[4] = {12, 13, 15, 16};
  int bits = kBits[data[0] & 3];
  uint64_t declared = (static_cast<uint64_t>(data[0] >> 2) << 8 | data[1]) * 64 + 1;
  lha::OutputWindow out(size_t{1} << bits, declared, [](const uint8_t*, size_t) { return true; });
  lha::DecodeBlocks(data + 2, size - 2, bits, out);
  return 0;
}
