#include "platform/win/profile/ProfileStore.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <random>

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

bool WriteAtomically(const std::string& path, const std::string& bytes) {
  static std::mt19937_64 rng{std::random_device{}()};
  std::string temp = path + ".new" + std::to_string(rng() % 1000000);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  auto old = fs::status(path, ec);
  if (!ec && fs::exists(old)) fs::permissions(temp, old.permissions(), ec);  // keep them
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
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
