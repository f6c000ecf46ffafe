#include "modules/lha/Lh5Encoder.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "modules/lha/BitWriter.h"
#include "modules/lha/BlockWriter.h"

namespace lha {

std::vector<uint8_t> EncodeLh5(const uint8_t* data, size_t size, const EncodeOptions& options) {
  std::vector<uint8_t> out;
  if (size == 0) return out;
  size_t segment = std::max<size_t>(options.segmentSize, 4096);
  size_t count = (size + segment - 1) / segment;
  std::vector<std::vector<Token>> parsed(count);
  unsigned threads = options.threads ? options.threads : std::thread::hardware_concurrency();
  threads = std::clamp<unsigned>(threads, 1, static_cast<unsigned>(std::min<size_t>(count, 16)));

  std::atomic<size_t> next{0};
  auto work = [&]() {
    for (size_t k; (k = next.fetch_add(1)) < count;)
      parsed[k] = ParseSegment(data, k * segment, std::min(size, (k + 1) * segment), options.parse);
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();

  out.reserve(size / 2);
  BitWriter writer(out);
  for (auto& tokens : parsed) {
    WriteBlocks(tokens, writer);
    std::vector<Token>().swap(tokens);
  }
  writer.Flush();
  return out;
}

}  // namespace lha
