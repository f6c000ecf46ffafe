// The -lh5- encoder over a whole buffer. The input is cut into segments that are parsed
// in parallel (a segment's matches may reach into the one before), a batch at a time so
// that the parses held stay few, and written as one stream of blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "modules/lha/Lh5Parser.h"

namespace lha {

struct EncodeOptions {
  ParseOptions parse;
  size_t segmentSize = size_t{1} << 20;
  unsigned threads = 0;  // 0: one per processor
  // Stop once the output reaches this size (the caller stores the data instead); 0: never.
  size_t giveUpAt = 0;
};

std::vector<uint8_t> EncodeLh5(const uint8_t* data, size_t size, const EncodeOptions& options = {});

}  // namespace lha
