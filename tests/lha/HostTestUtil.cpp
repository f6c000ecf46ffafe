#include "tests/lha/HostTestUtil.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "modules/lha/Crc16.h"

namespace lhatest {

TempDir::TempDir() {
  std::string t = (std::filesystem::temp_directory_path() / "nuvw-lha-test-XXXXXX").string();
  m_path = mkdtemp(t.data());
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::string Fixture(const std::string& name) {
  return std::string(LHA_FIXTURES) + "/" + name;
}

std::vector<uint8_t> TextData(size_t size, uint32_t seed) {
  static const char* words[] = {"archive ", "member ", "header ", "the ", "of ", "block ",
                                "window ",  "code ",   "length ", "\n",   "a ",  "huffman "};
  std::vector<uint8_t> out;
  uint32_t x = seed * 2654435761u + 1;
  while (out.size() < size) {
    x = x * 1103515245u + 12345u;
    const char* w = words[(x >> 16) % 12];
    for (const char* p = w; *p && out.size() < size; ++p) out.push_back(static_cast<uint8_t>(*p));
  }
  return out;
}

std::vector<uint8_t> RandomData(size_t size, uint32_t seed) {
  std::vector<uint8_t> out(size);
  uint64_t x = seed * 0x9E3779B97F4A7C15ull + 7;
  for (auto& b : out) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    b = static_cast<uint8_t>(x);
  }
  return out;
}

namespace {
void Le(std::vector<uint8_t>& out, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
}  // namespace

std::vector<uint8_t> MacBinaryHeader(const std::string& name, uint32_t dataFork,
                                     int64_t unixModified) {
  std::vector<uint8_t> h(128, 0);
  h[1] = static_cast<uint8_t>(name.size());
  std::copy(name.begin(), name.end(), h.begin() + 2);
  std::copy_n("TEXTttxt", 8, h.begin() + 65);
  auto be32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) h[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
  };
  be32(83, dataFork);
  uint32_t mac = static_cast<uint32_t>(unixModified + 2082844800);
  be32(91, mac);
  be32(95, mac);
  return h;
}

CraftedMember Stored(std::string path, std::vector<uint8_t> data, int level) {
  CraftedMember m;
  m.path = std::move(path);
  m.data = std::move(data);
  m.level = level;
  return m;
}

std::vector<uint8_t> CraftArchive(const std::vector<CraftedMember>& members) {
  std::vector<uint8_t> out;
  for (const auto& m : members) {
    const std::vector<uint8_t>& body = m.packed.empty() ? m.data : m.packed;
    uint16_t crc = m.crcOverride ? *m.crcOverride : lha::Crc16(m.data.data(), m.data.size());
    size_t start = out.size();
    if (m.level == 2) {
      // Base header, CRC extension, name extension, Unix mode extension.
      std::vector<uint8_t> h;
      Le(h, 0, 2);
      h.insert(h.end(), m.method.begin(), m.method.end());
      Le(h, body.size(), 4);
      Le(h, m.data.size(), 4);
      Le(h, static_cast<uint64_t>(m.unixTime), 4);
      h.push_back(0x20);
      h.push_back(2);
      Le(h, crc, 2);
      h.push_back(m.osId ? m.osId : 'U');
      Le(h, 5, 2);
      h.push_back(0x00);
      size_t crcAt = h.size();
      Le(h, 0, 2);
      Le(h, 3 + m.path.size(), 2);
      h.push_back(0x01);
      h.insert(h.end(), m.path.begin(), m.path.end());
      if (m.unixMode) {
        Le(h, 5, 2);
        h.push_back(0x50);
        Le(h, *m.unixMode, 2);
      }
      Le(h, 0, 2);
      size_t stated = h.size() - (m.sizeLeavesOutItself ? 2 : 0);
      h[0] = static_cast<uint8_t>(stated);
      h[1] = static_cast<uint8_t>(stated >> 8);
      uint16_t hc = lha::Crc16(h.data(), h.size());
      h[crcAt] = static_cast<uint8_t>(hc);
      h[crcAt + 1] = static_cast<uint8_t>(hc >> 8);
      out.insert(out.end(), h.begin(), h.end());
    } else {
      out.push_back(0);
      out.push_back(0);
      out.insert(out.end(), m.method.begin(), m.method.end());
      Le(out, body.size(), 4);
      Le(out, m.data.size(), 4);
      Le(out, kCraftedDosTime, 4);
      out.push_back(0x20);
      out.push_back(static_cast<uint8_t>(m.level));
      out.push_back(static_cast<uint8_t>(m.path.size()));
      out.insert(out.end(), m.path.begin(), m.path.end());
      Le(out, crc, 2);
      if (m.level == 1) {
        out.push_back(m.osId ? m.osId : 'M');
        Le(out, 0, 2);
      }
      out[start] = static_cast<uint8_t>(out.size() - start - 2);
      uint8_t sum = 0;
      for (size_t i = start + 2; i < out.size(); ++i) sum = static_cast<uint8_t>(sum + out[i]);
      out[start + 1] = sum;
    }
    out.insert(out.end(), body.begin(), body.end());
  }
  out.push_back(0);
  return out;
}

}  // namespace lhatest
