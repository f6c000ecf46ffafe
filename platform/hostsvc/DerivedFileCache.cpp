#include "platform/hostsvc/DerivedFileCache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/hostsvc/FileReplacement.h"

namespace hostsvc {
namespace {

constexpr const char* kMagic = "nuvw derived 1\n";
constexpr int kHeaderLines = 3;

// What a cached copy must match: its source's path, size and modification time, and the
// length of the bytes that follow.
std::string Header(const std::string& source, const struct stat& st, size_t length) {
  char line[96];
  std::snprintf(line, sizeof line, "%" PRId64 " %" PRId64 " %ld %zu\n",
                static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtim.tv_sec),
                static_cast<long>(st.st_mtim.tv_nsec), length);
  return kMagic + source + "\n" + line;
}

// FNV-1a of the source path: one cache file per source, whatever its name.
std::string CacheName(const std::string& source) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : source) h = (h ^ c) * 1099511628211ull;
  char name[20];
  std::snprintf(name, sizeof name, "%016" PRIx64, h);
  return name;
}

bool MakeDirectories(const std::string& dir) {
  for (size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    std::string part = dir.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

// The size of the header at the start of `text`, 0 when it has not all its lines.
size_t HeaderSize(const char* text, size_t size) {
  size_t at = 0;
  for (int line = 0; line < kHeaderLines; ++line) {
    const void* nl = std::memchr(text + at, '\n', size - at);
    if (!nl) return 0;
    at = static_cast<size_t>(static_cast<const char*>(nl) - text) + 1;
  }
  return at;
}

// The cached copy when its header matches `source` as it is now and it is whole.
std::shared_ptr<const FileBytes> MapFresh(const std::string& path, const std::string& source,
                                          const struct stat& st) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat cached;
  void* map = MAP_FAILED;
  size_t mapped = 0;
  if (fstat(fd, &cached) == 0 && cached.st_size > 0) {
    mapped = static_cast<size_t>(cached.st_size);
    map = mmap(nullptr, mapped, PROT_READ, MAP_PRIVATE, fd, 0);
  }
  close(fd);
  if (map == MAP_FAILED) return nullptr;
  const char* text = static_cast<const char*>(map);
  size_t headerSize = HeaderSize(text, std::min<size_t>(mapped, source.size() + 200));
  if (headerSize == 0 || std::string(text, headerSize) != Header(source, st, mapped - headerSize)) {
    munmap(map, mapped);
    return nullptr;
  }
  return std::make_shared<const FileBytes>(map, mapped, headerSize);
}

// Writes the copy whole or not at all; a copy that cannot be written is only not cached.
void Store(const std::string& dir, const std::string& path, const std::string& header,
           const std::vector<unsigned char>& bytes) {
  if (!MakeDirectories(dir)) return;
  ReplaceOptions options;
  options.kind = "cache";
  options.followLinks = false;
  options.mode = 0600;
  options.keepOld = false;
  FileReplacement file;
  if (!file.Begin(path, options)) return;
  if (file.Write(header.data(), header.size()) && file.Write(bytes.data(), bytes.size()))
    file.Commit();
}

}  // namespace

FileBytes::FileBytes(std::vector<unsigned char> bytes)
    : m_bytes(std::move(bytes)), m_data(m_bytes.data()), m_size(m_bytes.size()) {}

FileBytes::FileBytes(void* mapping, size_t mappedSize, size_t offset)
    : m_mapping(mapping),
      m_mappedSize(mappedSize),
      m_data(static_cast<const unsigned char*>(mapping) + offset),
      m_size(mappedSize - offset) {}

FileBytes::~FileBytes() {
  if (m_mapping) munmap(m_mapping, m_mappedSize);
}

std::shared_ptr<const FileBytes> DerivedFile(const std::string& source, const std::string& cacheDir,
                                             const char* kind, const MakeDerived& make) {
  struct stat st;
  if (stat(source.c_str(), &st) != 0) return nullptr;
  std::string dir = cacheDir.empty() ? std::string() : cacheDir + "/" + kind;
  std::string path = dir.empty() ? std::string() : dir + "/" + CacheName(source);
  if (!path.empty()) {
    if (auto cached = MapFresh(path, source, st)) return cached;
  }
  std::vector<unsigned char> bytes;
  if (!make(source, &bytes)) return nullptr;
  if (!path.empty()) Store(dir, path, Header(source, st, bytes.size()), bytes);
  return std::make_shared<const FileBytes>(std::move(bytes));
}

std::string ProgramCacheDirectory() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/nuvw";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.cache/nuvw";
  return std::string();
}

}  // namespace hostsvc
