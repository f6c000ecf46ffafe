#include "modules/lha/HeaderWriter.h"

namespace lha {
namespace {
void PutLe(std::vector<uint8_t>& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
}  // namespace

bool AppendLevel1Header(const MemberHeader& h, uint64_t packedSize, std::vector<uint8_t>& out) {
  if (h.name.empty() || h.name.size() > kMaxStoredName || h.methodId.size() != 5) return false;
  if (packedSize > 0xFFFFFFFFu || h.originalSize > 0xFFFFFFFFu) return false;
  size_t start = out.size();
  size_t headerSize = 25 + h.name.size();  // bytes after the size and checksum bytes
  out.push_back(static_cast<uint8_t>(headerSize));
  out.push_back(0);  // checksum, filled in below
  out.insert(out.end(), h.methodId.begin(), h.methodId.end());
  PutLe(out, packedSize, 4);  // no extensions follow, so this is the data size
  PutLe(out, h.originalSize, 4);
  PutLe(out, h.dosDateTime, 4);
  out.push_back(h.attribute);
  out.push_back(1);
  out.push_back(static_cast<uint8_t>(h.name.size()));
  out.insert(out.end(), h.name.begin(), h.name.end());
  PutLe(out, h.crc.value_or(0), 2);
  out.push_back('M');
  PutLe(out, 0, 2);  // size of the first extension: none
  uint8_t sum = 0;
  for (size_t i = start + 2; i < out.size(); ++i) sum = static_cast<uint8_t>(sum + out[i]);
  out[start + 1] = sum;
  return true;
}

}  // namespace lha
