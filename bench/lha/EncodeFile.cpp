// Encodes one file with chosen parser settings and prints the packed size and the time
// taken, then checks that the output decodes to the input. For tuning the encoder on real
// files; compare-peers.sh sets it beside other archivers.
//   lh5_encode FILE [depth=N] [nice=N] [rounds=N] [threads=N] [segment=N] [stripe=N] [batch=N]
//              [out=ARCHIVE]
// The peak memory printed is the encoder's, before the input is read whole for the check.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "modules/lha/Archive.h"
#include "modules/lha/Crc16.h"
#include "modules/lha/HeaderWriter.h"
#include "modules/lha/Lh5Encoder.h"

namespace {

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

bool Setting(const char* arg, const char* name, long& value) {
  size_t n = std::strlen(name);
  if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
  value = std::strtol(arg + n + 1, nullptr, 10);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: %s FILE [depth=N] [nice=N] [rounds=N] [threads=N] [segment=N] [stripe=N] "
                 "[batch=N] [out=ARCHIVE]\n",
                 argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
  size_t size = static_cast<size_t>(in.tellg());
  in.seekg(0);
  lha::EncodeOptions o;
  const char* archive = nullptr;
  for (int i = 2; i < argc; ++i) {
    long v = 0;
    if (Setting(argv[i], "depth", v))
      o.parse.maxDepth = static_cast<int>(v);
    else if (Setting(argv[i], "nice", v))
      o.parse.niceLength = static_cast<int>(v);
    else if (Setting(argv[i], "rounds", v))
      o.parse.rounds = static_cast<int>(v);
    else if (Setting(argv[i], "threads", v))
      o.threads = static_cast<unsigned>(v);
    else if (Setting(argv[i], "segment", v))
      o.segmentSize = static_cast<size_t>(v);
    else if (Setting(argv[i], "stripe", v))
      o.stripeSegments = static_cast<size_t>(v);
    else if (Setting(argv[i], "batch", v))
      o.batchStripes = static_cast<size_t>(v);
    else if (std::strncmp(argv[i], "out=", 4) == 0)
      archive = argv[i] + 4;
    else {
      std::fprintf(stderr, "unknown setting %s\n", argv[i]);
      return 2;
    }
  }
  double cpu0 = CpuSeconds();
  auto t0 = std::chrono::steady_clock::now();
  // Read as the encoder goes, as the archiver does, so that the peak is the encoder's.
  uint16_t crc = 0;
  std::vector<uint8_t> packed;
  lha::EncodeLh5(
      size,
      [&](uint8_t* dst, size_t n) {
        in.read(reinterpret_cast<char*>(dst), static_cast<std::streamsize>(n));
        crc = lha::UpdateCrc16(crc, dst, n);
        return static_cast<size_t>(in.gcount()) == n;
      },
      [&](const uint8_t* p, size_t n) {
        packed.insert(packed.end(), p, p + n);
        return true;
      },
      o);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  double cpu = CpuSeconds() - cpu0;

  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  long peak = u.ru_maxrss / 1024;
  in.clear();
  in.seekg(0);
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  lha::MemberHeader h;
  h.methodId = "-lh5-";
  h.method = lha::Method::Lh5;
  h.packedSize = packed.size();
  h.originalSize = data.size();
  h.crc = crc;
  if (archive) {
    // One member in a level-1 header, for reading with other programs.
    h.name = "DATA";
    std::vector<uint8_t> bytes;
    lha::AppendLevel1Header(h, packed.size(), bytes);
    bytes.insert(bytes.end(), packed.begin(), packed.end());
    bytes.push_back(0);
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  size_t at = 0;
  bool same = true;
  lha::Status s = lha::DecodeMemberData(h, packed.data(), [&](const uint8_t* p, size_t n) {
    same = same && at + n <= data.size() && std::memcmp(p, data.data() + at, n) == 0;
    at += n;
    return true;
  });
  std::printf("%zu -> %zu bytes (%.4f)  wall %.3f s  cpu %.3f s  peak %ld MB  %s\n", data.size(),
              packed.size(), static_cast<double>(packed.size()) / static_cast<double>(data.size()),
              wall, cpu, peak,
              s == lha::Status::Ok && same && at == data.size() ? "decodes" : "DECODE FAILED");
  if (s != lha::Status::Ok || !same || at != data.size())
    std::printf("status %d after %zu bytes, %s\n", static_cast<int>(s), at,
                same ? "same so far" : "different bytes");
  return s == lha::Status::Ok && same ? 0 : 1;
}
