#include "modules/lha/Lh5Encoder.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <span>
#include <thread>

#include "modules/lha/BitWriter.h"
#include "modules/lha/BlockWriter.h"
#include "modules/lha/UsableCores.h"

namespace lha {
namespace {

constexpr size_t kPricingTail = 32768;  // tokens before a segment that price it

// Tokens for data[begin, end), a stripe of the batch, into `out` (room for one a byte);
// returns their number. The window before the stripe is in `data`.
size_t ParseStripe(const uint8_t* data, size_t begin, size_t end, size_t segment,
                   const ParseOptions& options, ParseScratch& scratch, Token* out) {
  MatchFinder finder(data, end, options.maxDepth);
  for (size_t p = begin > kLh5Window ? begin - kLh5Window : 0; p < begin; ++p) finder.Insert(p);
  size_t count = 0;
  for (size_t s = begin; s < end; s += segment) {
    size_t before = std::min<size_t>(count, kPricingTail);
    std::vector<Token> part = ParseSegment(finder, data, s, std::min(end, s + segment), options,
                                           scratch, out + count - before, before);
    std::copy(part.begin(), part.end(), out + count);
    count += part.size();
  }
  return count;
}

}  // namespace

bool EncodeLh5(size_t size, const ReadInput& read, const WriteOutput& write,
               const EncodeOptions& options) {
  if (size == 0) return true;
  size_t segment = std::max<size_t>(options.segmentSize, 4096);
  size_t stripe = segment * std::max<size_t>(options.stripeSegments, 1);
  size_t stripes = std::max<size_t>(options.batchStripes, 1);
  size_t batch = stripe * stripes;
  unsigned threads = options.threads ? options.threads : UsableCores();
  threads = std::clamp<unsigned>(threads, 1, static_cast<unsigned>(std::min<size_t>(stripes, 16)));

  // The window before the batch, then the batch.
  std::vector<uint8_t> buffer(kLh5Window + std::min(size, batch));
  size_t history = 0;
  std::vector<uint8_t> out;  // whole bytes of the batch; the writer keeps the last bits
  out.reserve(std::min(size, batch) / 2);
  size_t written = 0;
  BitWriter writer(out);
  // Each stripe's tokens in its own stretch (no more than one a byte), and the blocks they
  // are written in. The stretch only grows, so it is cleared once, not for every batch.
  std::vector<Token> tokens;
  std::vector<size_t> parsed(stripes);
  std::vector<std::vector<size_t>> blocks(stripes);
  for (size_t done = 0; done < size;) {
    size_t n = std::min(batch, size - done);
    if (!read(buffer.data() + history, n)) return false;
    size_t count = (n + stripe - 1) / stripe;
    if (tokens.size() < n) tokens.resize(n);
    std::atomic<size_t> next{0};
    auto work = [&]() {
      ParseScratch scratch;
      for (size_t k; (k = next.fetch_add(1)) < count;) {
        size_t begin = history + k * stripe;
        parsed[k] = ParseStripe(buffer.data(), begin, std::min(history + n, begin + stripe),
                                segment, options.parse, scratch, tokens.data() + k * stripe);
        // A stripe's blocks end with it, so that they are shaped in parallel too.
        blocks[k] = ShapeBlocks(std::span<const Token>(tokens.data() + k * stripe, parsed[k]));
      }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < std::min<size_t>(threads, count); ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (size_t k = 0; k < count; ++k)
      WriteBlocks(std::span<const Token>(tokens.data() + k * stripe, parsed[k]), blocks[k], writer);
    done += n;
    if (!write(out.data(), out.size())) return false;
    written += out.size();
    out.clear();
    if (options.giveUpAt && written >= options.giveUpAt) return true;
    size_t keep = std::min<size_t>(kLh5Window, history + n);
    std::memmove(buffer.data(), buffer.data() + history + n - keep, keep);
    history = keep;
  }
  writer.Flush();
  return write(out.data(), out.size());
}

std::vector<uint8_t> EncodeLh5(const uint8_t* data, size_t size, const EncodeOptions& options) {
  std::vector<uint8_t> out;
  size_t at = 0;
  EncodeLh5(
      size,
      [&](uint8_t* dst, size_t n) {
        std::memcpy(dst, data + at, n);
        at += n;
        return true;
      },
      [&](const uint8_t* p, size_t n) {
        out.insert(out.end(), p, p + n);
        return true;
      },
      options);
  return out;
}

}  // namespace lha
