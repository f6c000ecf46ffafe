#include "tests/tree/CacheFiles.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/win/base/Cp932.h"
#include "tree/TreeEntry.h"

namespace fs = std::filesystem;

namespace treetest {

std::string CacheBytes(const CacheRecords& records, int current) {
  std::string out;
  for (size_t i = 0; i < records.size(); ++i) {
    TreeEntry e{};
    std::string name = win::ToCp932(records[i].first);
    std::memcpy(e.Name, name.data(), std::min<size_t>(name.size(), 13));
    e.Level = static_cast<uint16_t>(records[i].second);
    e.Current = static_cast<int>(i) == current ? 1 : 0;
    e.X = 10;
    e.Y = 10;
    out.append(reinterpret_cast<const char*>(&e), sizeof e);
  }
  return out;
}

void WriteHostFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  if (fs::exists(path)) fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadHostFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path HostEntry(const fs::path& dir, const std::string& name) {
  auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (upper(e.path().filename().string()) == upper(name)) return e.path();
  return {};
}

}  // namespace treetest
