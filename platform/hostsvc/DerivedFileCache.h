// Files made from other files (a compressed font inflated) kept in the user's cache directory,
// so that a later start maps the made file instead of making it again. A cached copy is keyed
// by its source's path, size and modification time and is used only while all three match;
// one that is stale, cut short or unreadable is made again. Copies are written whole or not
// at all, so a crash never leaves a half-written one in use.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hostsvc {

// Bytes either mapped from a cached file or held in memory.
class FileBytes {
 public:
  explicit FileBytes(std::vector<unsigned char> bytes);
  FileBytes(void* mapping, size_t mappedSize, size_t offset);
  ~FileBytes();
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  const unsigned char* data() const { return m_data; }
  size_t size() const { return m_size; }

 private:
  std::vector<unsigned char> m_bytes;
  void* m_mapping = nullptr;
  size_t m_mappedSize = 0;
  const unsigned char* m_data = nullptr;
  size_t m_size = 0;
};

// Makes the bytes derived from the file at a path; false when it cannot.
using MakeDerived = std::function<bool(const std::string& source, std::vector<unsigned char>*)>;

// The bytes `make` derives from `source`, from the cache under `cacheDir` (a folder per
// `kind`) when a fresh copy is there, else made and cached. An empty `cacheDir` caches
// nothing. Nothing when the source is missing or `make` fails.
std::shared_ptr<const FileBytes> DerivedFile(const std::string& source, const std::string& cacheDir,
                                             const char* kind, const MakeDerived& make);

// The program's folder in the user's cache directory ($XDG_CACHE_HOME, else ~/.cache);
// empty when neither is known.
std::string ProgramCacheDirectory();

}  // namespace hostsvc
