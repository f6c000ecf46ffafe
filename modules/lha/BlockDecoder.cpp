#include "modules/lha/BlockDecoder.h"

#include <cstring>

#include "modules/lha/BitReader.h"
#include "modules/lha/HuffmanDecoder.h"

namespace lha {
namespace {

constexpr int kCodes = 510;       // 256 literals + match lengths 3..256
constexpr int kLengthCodes = 19;  // code-length alphabet of the literal table
constexpr int kMinMatch = 3;

class Decoder {
 public:
  Decoder(const uint8_t* data, size_t size, int dictionaryBits)
      : m_in(data, size),
        m_positionCodes(dictionaryBits + 1),
        m_positionBits(dictionaryBits > 13 ? 5 : 4) {}

  Status Run(OutputWindow& out);

 private:
  bool ReadBlockHeader();
  bool ReadBitLengths(uint8_t* lengths, int symbols, int countBits, int skipAfter,
                      HuffmanDecoder& d);
  bool ReadCodeLengths();

  BitReader m_in;
  int m_positionCodes;
  int m_positionBits;
  HuffmanDecoder m_lengthDecoder{8};
  HuffmanDecoder m_codeDecoder{12};
  HuffmanDecoder m_positionDecoder{8};
};

// Lengths of a small table: 3 bits each, 7 extended by a run of one bits.
bool Decoder::ReadBitLengths(uint8_t* lengths, int symbols, int countBits, int skipAfter,
                             HuffmanDecoder& d) {
  int n = static_cast<int>(m_in.Read(countBits));
  if (n == 0) {
    // A block without matches may name a symbol beyond the table (other coders, and ours
    // once, wrote whatever was at hand): only decoding it is an error.
    d.BuildSingle(static_cast<int>(m_in.Read(countBits)));
    return true;
  }
  if (n > symbols) return false;
  std::memset(lengths, 0, symbols);
  for (int i = 0; i < n;) {
    int c = static_cast<int>(m_in.Read(3));
    if (c == 7) {
      while (m_in.Read(1)) {
        if (++c > HuffmanDecoder::kMaxLength) return false;
      }
    }
    lengths[i++] = static_cast<uint8_t>(c);
    if (i == skipAfter) {
      // Older coders may skip past the count here; the skipped lengths are zero anyway.
      i += static_cast<int>(m_in.Read(2));
      if (i > symbols) return false;
    }
  }
  return d.Build(lengths, symbols);
}

bool Decoder::ReadCodeLengths() {
  uint8_t lengths[kCodes];
  int n = static_cast<int>(m_in.Read(9));
  if (n == 0) {
    int c = static_cast<int>(m_in.Read(9));
    if (c >= kCodes) return false;
    m_codeDecoder.BuildSingle(c);
    return true;
  }
  if (n > kCodes) return false;
  std::memset(lengths, 0, sizeof lengths);
  for (int i = 0; i < n;) {
    int c = m_lengthDecoder.Decode(m_in);
    if (c < 0) return false;
    if (c <= 2) {
      int run = c == 0   ? 1
                : c == 1 ? static_cast<int>(m_in.Read(4)) + 3
                         : static_cast<int>(m_in.Read(9)) + 20;
      if (i + run > n) return false;
      i += run;  // zeros already in place
    } else {
      lengths[i++] = static_cast<uint8_t>(c - 2);
    }
  }
  return m_codeDecoder.Build(lengths, kCodes);
}

bool Decoder::ReadBlockHeader() {
  uint8_t small[kLengthCodes + 32];
  if (!ReadBitLengths(small, kLengthCodes, 5, 3, m_lengthDecoder)) return false;
  if (!ReadCodeLengths()) return false;
  return ReadBitLengths(small, m_positionCodes, m_positionBits, -1, m_positionDecoder);
}

Status Decoder::Run(OutputWindow& out) {
  uint32_t blockLeft = 0;
  while (out.remaining() > 0) {
    if (blockLeft == 0) {
      blockLeft = m_in.Read(16);
      if (blockLeft == 0) blockLeft = 0x10000;  // a 16-bit count of 0 wraps round
      if (!ReadBlockHeader() || m_in.Overrun()) return Status::BadData;
    }
    --blockLeft;
    if (!out.Reserve()) return Status::IoError;
    int c = m_codeDecoder.Decode(m_in);
    if (c < 0) return Status::BadData;
    if (c < 256) {
      out.Put(static_cast<uint8_t>(c));
      continue;
    }
    size_t length = static_cast<size_t>(c - 256 + kMinMatch);
    int p = m_positionDecoder.Decode(m_in);
    if (p < 0 || p >= m_positionCodes) return Status::BadData;
    size_t distance = p <= 1 ? static_cast<size_t>(p) : (size_t{1} << (p - 1)) + m_in.Read(p - 1);
    if (length > out.remaining()) length = static_cast<size_t>(out.remaining());
    out.Copy(distance + 1, length);
    if (m_in.Overrun()) return Status::BadData;
  }
  return out.Finish() ? Status::Ok : Status::IoError;
}

}  // namespace

Status DecodeBlocks(const uint8_t* packed, size_t size, int dictionaryBits, OutputWindow& out) {
  Decoder d(packed, size, dictionaryBits);
  return d.Run(out);
}

}  // namespace lha
