#include "modules/lha/MacBinary.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace lha {
namespace {

constexpr char kMacOs = 'm';
constexpr int64_t kMacEpochToUnix = 2082844800;  // seconds from 1904 to 1970
constexpr int64_t kDay = 86400;

uint32_t Be32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

bool AllZero(const uint8_t* p, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (p[i]) return false;
  return true;
}

}  // namespace

uint64_t MacBinaryDataFork(const MemberHeader& m, const uint8_t* h) {
  if (m.osId != kMacOs) return 0;
  // Version byte and the two bytes that must stay zero; nothing of the later versions.
  if (h[0] != 0 || h[74] != 0 || h[82] != 0 || !AllZero(h + 99, kMacBinaryHeader - 99)) return 0;
  size_t nameLength = h[1];
  if (nameLength < 1 || nameLength > 63 || nameLength != m.name.size()) return 0;
  if (std::memcmp(h + 2, m.name.data(), nameLength) != 0) return 0;
  int64_t modified = static_cast<int64_t>(Be32(h + 95)) - kMacEpochToUnix;
  int64_t stamp = m.unixTime ? *m.unixTime : DosDateTimeToUnix(m.dosDateTime);
  if (modified - stamp >= kDay || stamp - modified >= kDay) return 0;
  uint64_t data = Be32(h + 83);
  uint64_t padded = (data + kMacBinaryHeader - 1) / kMacBinaryHeader * kMacBinaryHeader;
  if (data == 0 || kMacBinaryHeader + padded != m.originalSize) return 0;
  return data;
}

ByteSink DataForkSink(const MemberHeader& member, ByteSink sink) {
  if (member.osId != kMacOs || member.originalSize <= kMacBinaryHeader) return sink;
  // The first 128 bytes are held back until it is known what they are.
  struct State {
    std::vector<uint8_t> head;
    bool decided = false;
    uint64_t left = UINT64_MAX;  // data fork bytes still to pass on; all when not wrapped
  };
  auto st = std::make_shared<State>();
  return [member, sink, st](const uint8_t* p, size_t n) {
    if (!st->decided) {
      size_t take = std::min(n, kMacBinaryHeader - st->head.size());
      st->head.insert(st->head.end(), p, p + take);
      p += take;
      n -= take;
      if (st->head.size() < kMacBinaryHeader) return true;
      st->decided = true;
      if (uint64_t fork = MacBinaryDataFork(member, st->head.data()))
        st->left = fork;
      else if (!sink(st->head.data(), st->head.size()))
        return false;
    }
    size_t pass = static_cast<size_t>(std::min<uint64_t>(n, st->left));
    if (st->left != UINT64_MAX) st->left -= pass;
    return pass == 0 || sink(p, pass);
  };
}

}  // namespace lha
