#include "platform/win/resource/ResourceRegistry.h"

#include <cstdio>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/win/base/Sjis.h"
#include "platform/win/resource/ResourceParser.h"

namespace win::res {

ResourceName ResourceName::From(LPCSTR name) {
  ResourceName r;
  if (name == nullptr) return r;
  if (IS_INTRESOURCE(name)) {
    r.id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
  } else if (name[0] == '#') {
    // "#123" names resource 123, as Windows reads it.
    int v = 0;
    for (const char* p = name + 1; *p >= '0' && *p <= '9'; ++p) v = v * 10 + (*p - '0');
    r.id = static_cast<WORD>(v);
  } else {
    r.name = name;
  }
  return r;
}

bool ResourceName::operator==(const ResourceName& other) const {
  if (name.empty() || other.name.empty())
    return name.empty() && other.name.empty() && id == other.id;
  return lstrcmpi(name.c_str(), other.name.c_str()) == 0;
}

namespace {

struct Embedded {
  const char* text;
  const char* origin;
  Layer layer;
};

struct Parsed {
  std::unique_ptr<ResourceSet> set;
  bool embedded = false;
};
using Sets = std::deque<Parsed>;

struct Registry {
  std::vector<Embedded> pending;
  // Each layer's sets, oldest first; a later set wins.
  Sets program;
  Sets platform;
  std::string embeddedErrors;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // lives for the process: static initialisers use it
  return *registry;
}

Sets& LayerSets(Layer layer) {
  return layer == Layer::Program ? TheRegistry().program : TheRegistry().platform;
}

void ParsePending() {
  Registry& reg = TheRegistry();
  if (reg.pending.empty()) return;
  std::vector<Embedded> pending = std::move(reg.pending);
  reg.pending.clear();
  for (const Embedded& e : pending) {
    ParseResult parsed = ParseResources(e.text, e.origin);
    if (parsed.ok()) {
      LayerSets(e.layer).push_back({std::make_unique<ResourceSet>(std::move(parsed.set)), true});
    } else {
      const std::string& error = parsed.error;
      reg.embeddedErrors += error + "\n";
      std::fprintf(stderr, "resources: %s\n", error.c_str());
    }
  }
}

// Searches the program's sets, newest first, then the platform's.
template <typename T, typename Pick>
const T* Search(Pick pick) {
  ParsePending();
  for (auto* sets : {&TheRegistry().program, &TheRegistry().platform}) {
    for (auto it = sets->rbegin(); it != sets->rend(); ++it) {
      if (const T* found = pick(*it->set)) return found;
    }
  }
  return nullptr;
}

template <typename T>
const T* FindNamed(const std::vector<T>& list, const ResourceName& name) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

}  // namespace

std::string AddResources(std::string_view utf8Text, std::string_view origin, Layer layer) {
  ParseResult parsed = ParseResources(utf8Text, origin);
  if (!parsed.ok()) return parsed.error;
  ParsePending();  // compiled-in texts stay older than anything added
  LayerSets(layer).push_back({std::make_unique<ResourceSet>(std::move(parsed.set)), false});
  return {};
}

bool RegisterEmbeddedResources(const char* utf8Text, const char* origin, Layer layer) {
  TheRegistry().pending.push_back({utf8Text, origin, layer});
  return true;
}

const std::string& EmbeddedResourceErrors() {
  ParsePending();
  return TheRegistry().embeddedErrors;
}

void RemoveResources(Layer layer) {
  ParsePending();
  Sets& sets = LayerSets(layer);
  std::erase_if(sets, [](const Parsed& p) { return !p.embedded; });
}

const std::string* FindString(UINT id) {
  return Search<std::string>([id](const ResourceSet& set) -> const std::string* {
    for (auto it = set.strings.rbegin(); it != set.strings.rend(); ++it)
      if (it->id == id) return &it->text;
    return nullptr;
  });
}

const MenuTemplate* FindMenu(LPCSTR name) {
  ResourceName n = ResourceName::From(name);
  return Search<MenuTemplate>([&](const ResourceSet& s) { return FindNamed(s.menus, n); });
}

const AccelTemplate* FindAccelerators(LPCSTR name) {
  ResourceName n = ResourceName::From(name);
  return Search<AccelTemplate>([&](const ResourceSet& s) { return FindNamed(s.accelerators, n); });
}

const DialogTemplate* FindDialog(LPCSTR name) {
  ResourceName n = ResourceName::From(name);
  return Search<DialogTemplate>([&](const ResourceSet& s) { return FindNamed(s.dialogs, n); });
}

const ImageTemplate* FindImage(ImageTemplate::Kind kind, LPCSTR name) {
  ResourceName n = ResourceName::From(name);
  return Search<ImageTemplate>([&](const ResourceSet& s) -> const ImageTemplate* {
    for (auto it = s.images.rbegin(); it != s.images.rend(); ++it)
      if (it->kind == kind && it->name == n) return &*it;
    return nullptr;
  });
}

}  // namespace win::res
