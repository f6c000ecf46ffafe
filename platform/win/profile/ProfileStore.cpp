#include "platform/win/profile/ProfileStore.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "platform/hostsvc/FileReplacement.h"

namespace win {
namespace {

namespace fs = std::filesystem;

struct Stamp {
  bool exists = false;
  fs::file_time_type mtime{};
  uintmax_t size = 0;
  bool operator==(const Stamp&) const = default;
};

struct Cached {
  Stamp stamp;
  // A change within the file system's time granularity of our read could go unseen: such a
  // read is trusted only once.
  bool racy = true;
  IniText text;
};

std::mutex g_lock;
std::map<std::string, Cached> g_cache;

Stamp StampOf(const std::string& path) {
  Stamp s;
  std::error_code ec;
  auto status = fs::status(path, ec);
  if (ec || !fs::is_regular_file(status)) return s;
  s.mtime = fs::last_write_time(path, ec);
  if (ec) return Stamp{};
  s.size = fs::file_size(path, ec);
  if (ec) return Stamp{};
  s.exists = true;
  return s;
}

bool IsRacy(const Stamp& s) {
  if (!s.exists) return false;
  return fs::file_time_type::clock::now() - s.mtime < std::chrono::milliseconds(100);
}

Cached& Current(const std::string& path) {
  Stamp now = StampOf(path);
  auto it = g_cache.find(path);
  if (it != g_cache.end() && !it->second.racy && it->second.stamp == now) return it->second;
  Cached fresh;
  fresh.stamp = now;
  fresh.racy = IsRacy(now);
  if (now.exists) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fresh.text = IniText::Parse(bytes);
  } else {
    fresh.text = IniText::Parse("");
  }
  return g_cache[path] = std::move(fresh);
}

// Read-only as the DOS attribute reads it: the owner may not write. The mode bits decide, not
// who asks, since the rename would replace the file even for a user who may not write it.
bool IsReadOnly(const std::string& path) {
  std::error_code ec;
  auto status = fs::status(path, ec);
  if (ec || !fs::is_regular_file(status)) return false;
  return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool WriteAtomically(const std::string& path, const std::string& bytes) {
  hostsvc::FileReplacement file;
  hostsvc::ReplaceOptions options;
  options.kind = "ini";
  options.sync = false;  // settings are written often; the rename alone keeps them whole
  return file.Begin(path, options) && file.Write(bytes.data(), bytes.size()) && file.Commit();
}

}  // namespace

void ReadProfile(const std::string& hostPath, const std::function<void(const IniText&)>& use) {
  std::lock_guard<std::mutex> guard(g_lock);
  use(Current(hostPath).text);
}

bool EditProfile(const std::string& hostPath, const std::function<void(IniText&)>& edit) {
  std::lock_guard<std::mutex> guard(g_lock);
  Cached& before = Current(hostPath);
  IniText text = before.text;
  edit(text);
  std::string bytes = text.Serialize();
  if (bytes == before.text.Serialize()) return true;  // e.g. removing what is not there
  if (IsReadOnly(hostPath)) return false;
  if (!WriteAtomically(hostPath, bytes)) {
    g_cache.erase(hostPath);
    return false;
  }
  Cached& c = g_cache[hostPath];
  c.text = std::move(text);
  c.stamp = StampOf(hostPath);
  c.racy = IsRacy(c.stamp);
  return true;
}

}  // namespace win
