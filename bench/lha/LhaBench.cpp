// -lh5- encode and decode speed on 8 MB of mixed data (generated text with stretches of
// noise), and the listing of an archive of many members of one name. The comparison with
// other archivers on real files is compare-peers.sh.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "modules/lha/Archive.h"
#include "modules/lha/Crc16.h"
#include "modules/lha/HeaderWriter.h"
#include "modules/lha/Lh5Encoder.h"
#include "modules/lha/Listing.h"
#include "modules/lha/MemberNames.h"

namespace {

std::vector<uint8_t> MixedData(size_t size) {
  static const char* words[] = {"archive ", "member ", "header ", "the ", "of ", "block ",
                                "window ",  "code ",   "length ", "\n",   "a ",  "huffman "};
  std::vector<uint8_t> out;
  uint32_t x = 12345;
  while (out.size() < size) {
    x = x * 1103515245u + 12345u;
    if ((x >> 8) % 64 == 0) {
      for (int i = 0; i < 512 && out.size() < size; ++i) {
        x = x * 1103515245u + 12345u;
        out.push_back(static_cast<uint8_t>(x >> 24));
      }
      continue;
    }
    for (const char* p = words[(x >> 16) % 12]; *p && out.size() < size; ++p)
      out.push_back(static_cast<uint8_t>(*p));
  }
  return out;
}

const std::vector<uint8_t>& Input() {
  static const std::vector<uint8_t> data = MixedData(8 << 20);
  return data;
}

void BM_EncodeLh5(benchmark::State& state) {
  const auto& data = Input();
  lha::EncodeOptions o;
  o.threads = static_cast<unsigned>(state.range(0));
  size_t packed = 0;
  for (auto _ : state) packed = lha::EncodeLh5(data.data(), data.size(), o).size();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
  state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(data.size());
}
BENCHMARK(BM_EncodeLh5)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DecodeLh5(benchmark::State& state) {
  const auto& data = Input();
  auto packed = lha::EncodeLh5(data.data(), data.size());
  lha::MemberHeader h;
  h.methodId = "-lh5-";
  h.method = lha::Method::Lh5;
  h.packedSize = packed.size();
  h.originalSize = data.size();
  h.crc = lha::Crc16(data.data(), data.size());
  for (auto _ : state) {
    auto s = lha::DecodeMemberData(h, packed.data(), [](const uint8_t*, size_t) { return true; });
    if (s != lha::Status::Ok) state.SkipWithError("decode failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_DecodeLh5)->Unit(benchmark::kMillisecond);

// Members that all share one name that is no DOS name ("A B"): each needs an alias of its
// own. Headers read, names given, and the listing made, as every command does.
void BM_ListSameNamedMembers(benchmark::State& state) {
  lha::Archive archive;
  lha::MemberHeader h;
  h.methodId = "-lh0-";
  h.name = "A B";
  h.crc = lha::Crc16(nullptr, 0);
  for (int64_t i = 0; i < state.range(0); ++i) lha::AppendLevel1Header(h, 0, archive.bytes);
  archive.bytes.push_back(0);
  for (auto _ : state) {
    if (lha::ReadMembers(archive) != lha::Status::Ok) state.SkipWithError("read failed");
    auto names = lha::ListedNames(archive.members);
    auto text = lha::FormatListing(archive.members, names, 6960);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListSameNamedMembers)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
