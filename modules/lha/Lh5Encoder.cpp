#include "modules/lha/Lh5Encoder.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "modules/lha/BitWriter.h"
#include "modules/lha/BlockWriter.h"
#include "modules/lha/UsableCores.h"

namespace lha {

std::vector<uint8_t> EncodeLh5(const uint8_t* data, size_t size, const EncodeOptions& options) {
  std::vector<uint8_t> out;
  if (size == 0) return out;
  size_t segment = std::max<size_t>(options.segmentSize, 4096);
  size_t count = (size + segment - 1) / segment;
  unsigned threads = options.threads ? options.threads : UsableCores();
  threads = std::clamp<unsigned>(threads, 1, static_cast<unsigned>(std::min<size_t>(count, 16)));
  size_t batch = size_t{threads} * 3;

  out.reserve(std::min(size, options.giveUpAt ? options.giveUpAt : size) / 2);
  BitWriter writer(out);
  std::vector<std::vector<Token>> parsed(batch);
  for (size_t first = 0; first < count; first += batch) {
    size_t inBatch = std::min(batch, count - first);
    std::atomic<size_t> next{0};
    auto work = [&]() {
      for (size_t k; (k = next.fetch_add(1)) < inBatch;) {
        size_t s = (first + k) * segment;
        parsed[k] = ParseSegment(data, s, std::min(size, s + segment), options.parse);
      }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < std::min<size_t>(threads, inBatch); ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (size_t k = 0; k < inBatch; ++k) {
      WriteBlocks(parsed[k], writer);
      std::vector<Token>().swap(parsed[k]);
    }
    if (options.giveUpAt && out.size() >= options.giveUpAt) return out;
  }
  writer.Flush();
  return out;
}

}  // namespace lha
