// The adaptive-Huffman decoder of -lh1-. The first two bytes give the declared size (in
// units of 16 bytes); the rest is the packed stream.
#include <cstddef>
#include <cstdint>

#include "modules/lha/Lh1Decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  uint64_t declared = (static_cast<uint64_t>(data[0]) << 8 | data[1]) * 16 + 1;
  lha::OutputWindow out(4096, declared, [](const uint8_t*, size_t) { return true; });
  lha::DecodeDynamic(data + 2, size - 2, out);
  return 0;
}
