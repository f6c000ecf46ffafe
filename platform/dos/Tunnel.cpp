#include "platform/dos/Tunnel.h"

#include <list>
#include <unordered_map>
#include <utility>

namespace dos {
namespace {

// Enough for a copy run over a large directory; the oldest names go first.
constexpr size_t kRemembered = 8192;

struct Memory {
  std::list<std::pair<std::string, std::string>> order;  // newest first
  std::unordered_map<std::string, std::list<std::pair<std::string, std::string>>::iterator> byDos;
};

Memory& Names() {
  static Memory m;
  return m;
}

}  // namespace

void NoteLongName(std::string_view dosName, std::string_view hostName) {
  Memory& m = Names();
  std::string key(dosName);
  auto it = m.byDos.find(key);
  if (it != m.byDos.end()) {
    // Known already: only its age changes (a listing notes every alias it shows).
    if (it->second->second != hostName) it->second->second = std::string(hostName);
    m.order.splice(m.order.begin(), m.order, it->second);
    return;
  }
  m.order.emplace_front(key, std::string(hostName));
  m.byDos.emplace(std::move(key), m.order.begin());
  if (m.order.size() > kRemembered) {
    m.byDos.erase(m.order.back().first);
    m.order.pop_back();
  }
}

std::optional<std::string> TunnelledName(std::string_view dosName) {
  Memory& m = Names();
  auto it = m.byDos.find(std::string(dosName));
  if (it == m.byDos.end()) return std::nullopt;
  return it->second->second;
}

void ForgetTunnelledNames() {
  Memory& m = Names();
  m.order.clear();
  m.byDos.clear();
}

}  // namespace dos
