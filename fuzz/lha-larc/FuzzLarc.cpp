// The two LArc decoders, -lzs- and -lz5-. First byte: the method (low bit) and, with the
// second byte, the declared size in units of 16 bytes; the rest is the packed stream.
#include <cstddef>
#include <cstdint>

#include "modules/lha/LarcDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  bool lz5 = data[0] & 1;
  uint64_t declared = (static_cast<uint64_t>(data[0] >> 1) << 8 | data[1]) * 16 + 1;
  lha::OutputWindow out(lz5 ? 4096 : 2048, declared, [](const uint8_t*, size_t) { return true; });
  if (lz5)
    lha::DecodeLz5(data + 2, size - 2, out);
  else
    lha::DecodeLzs(data + 2, size - 2, out);
  return 0;
}
