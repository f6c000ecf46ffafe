// The -lh5- encoder over a whole buffer. The input is cut into segments that are parsed
// in parallel (a segment's matches may reach into the one before), then written as one
// stream of blocks.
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
};

std::vector<uint8_t> EncodeLh5(const uint8_t* data, size_t size, const EncodeOptions& options = {});

}  // namespace lha
