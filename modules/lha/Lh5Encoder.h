// The -lh5- encoder. The input is read a batch at a time; a batch is cut into stripes that
// are parsed in parallel, each stripe's segments in turn through one match finder (a
// stripe's matches may reach into the one before), and each stripe's tokens shaped into
// blocks of their own, which are written in order. Stripes and batches have fixed sizes, so
// the output is the same for any number of threads, and the memory held is bounded
// whatever the input's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "modules/lha/Lh5Parser.h"

namespace lha {

struct EncodeOptions {
  ParseOptions parse;
  size_t segmentSize = size_t{64} << 10;  // parsed with one set of prices
  size_t stripeSegments = 16;             // parsed in turn by one thread
  size_t batchStripes = 8;                // read and written together
  unsigned threads = 0;                   // 0: one per processor the process may use
  // Stop once the output reaches this size (the caller stores the data instead); 0: never.
  size_t giveUpAt = 0;
};

// Fills `dst` with the next `n` bytes of the input; false: the input failed.
using ReadInput = std::function<bool(uint8_t* dst, size_t n)>;
// Takes the next `n` bytes of the output; false: it could not be kept.
using WriteOutput = std::function<bool(const uint8_t* data, size_t n)>;

// Encodes `size` bytes taken from `read`, handing the output to `write` a batch at a time;
// false when a read or a write failed.
bool EncodeLh5(size_t size, const ReadInput& read, const WriteOutput& write,
               const EncodeOptions& options = {});
std::vector<uint8_t> EncodeLh5(const uint8_t* data, size_t size, const EncodeOptions& options = {});

}  // namespace lha
