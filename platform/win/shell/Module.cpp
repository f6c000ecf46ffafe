#include "platform/win/shell/Module.h"

#include <cstring>
#include <map>
#include <string>

#include "platform/win/base/Sjis.h"

namespace {

struct Registered {
  std::string fileName;  // upper case
  std::vector<win::ModuleExport> exports;
};

struct Loaded {
  std::string fileName;
  int loads = 0;
};

// Handles start at 0x1000 and are never reused in a run, so a freed handle stays invalid.
constexpr uintptr_t kFirstHandle = 0x1000;

struct Modules {
  std::map<std::string, Registered> registered;
  std::map<uintptr_t, Loaded> loaded;
  uintptr_t nextHandle = kFirstHandle;
  UINT errorMode = 0;
};

Modules& State() {
  static Modules modules;
  return modules;
}

std::string FileNamePart(std::string_view path) {
  size_t slash = win::FindLastByte(path, '\\');
  size_t fwd = win::FindLastByte(path, '/');
  size_t colon = win::FindLastByte(path, ':');
  size_t cut = 0;
  for (size_t p : {slash, fwd, colon})
    if (p != std::string_view::npos && p + 1 > cut) cut = p + 1;
  return AnsiUpperString(path.substr(cut));
}

using WepProc = int (*)(int exitType);

FARPROC ExportNamed(const Modules& m, const std::string& fileName, const char* name) {
  auto reg = m.registered.find(fileName);
  if (reg == m.registered.end()) return nullptr;
  for (const win::ModuleExport& e : reg->second.exports)
    if (e.name && std::strcmp(e.name, name) == 0) return e.proc;
  return nullptr;
}

}  // namespace

namespace win {

void RegisterModule(std::string_view fileName, std::vector<ModuleExport> exports) {
  std::string key = FileNamePart(fileName);
  State().registered[key] = Registered{key, std::move(exports)};
}

void ResetModules() {
  Modules& m = State();
  // Modules still loaded end with the system.
  std::map<uintptr_t, Loaded> loaded;
  loaded.swap(m.loaded);
  for (const auto& [handle, module] : loaded)
    if (FARPROC exit = ExportNamed(m, module.fileName, "WEP"))
      win::ProcAs<WepProc>(exit)(WEP_SYSTEM_EXIT);
  m.registered.clear();
  m.loaded.clear();
  m.errorMode = 0;
}

}  // namespace win

HINSTANCE LoadLibrary(LPCSTR path) {
  Modules& m = State();
  if (!path || !*path) return HandleFromIndex<HINSTANCE>(2);
  std::string key = FileNamePart(path);
  if (!m.registered.count(key)) return HandleFromIndex<HINSTANCE>(2);  // file not found
  // A module loaded again shares its handle, as a DLL's instance does.
  for (auto& [handle, loaded] : m.loaded) {
    if (loaded.fileName == key) {
      ++loaded.loads;
      return reinterpret_cast<HINSTANCE>(handle);
    }
  }
  uintptr_t handle = m.nextHandle++;
  m.loaded[handle] = Loaded{key, 1};
  return reinterpret_cast<HINSTANCE>(handle);
}

BOOL FreeLibrary(HINSTANCE module) {
  Modules& m = State();
  auto it = m.loaded.find(reinterpret_cast<uintptr_t>(module));
  if (it == m.loaded.end()) return FALSE;
  if (--it->second.loads > 0) return TRUE;
  std::string fileName = it->second.fileName;
  m.loaded.erase(it);
  // The last user is gone: the module's exit procedure lets it release what it holds.
  if (FARPROC exit = ExportNamed(m, fileName, "WEP")) win::ProcAs<WepProc>(exit)(WEP_FREE_DLL);
  return TRUE;
}

FARPROC GetProcAddress(HINSTANCE module, LPCSTR name) {
  Modules& m = State();
  auto it = m.loaded.find(reinterpret_cast<uintptr_t>(module));
  if (it == m.loaded.end() || !name) return nullptr;
  if (!IS_INTRESOURCE(name)) return ExportNamed(m, it->second.fileName, name);
  auto reg = m.registered.find(it->second.fileName);
  if (reg == m.registered.end()) return nullptr;
  for (const win::ModuleExport& e : reg->second.exports)
    if (e.ordinal != 0 && e.ordinal == reinterpret_cast<uintptr_t>(name)) return e.proc;
  return nullptr;
}

int GetModuleFileName(HINSTANCE module, LPSTR buffer, int size) {
  Modules& m = State();
  auto it = m.loaded.find(reinterpret_cast<uintptr_t>(module));
  if (it == m.loaded.end() || size <= 0) return 0;
  lstrcpyn(buffer, it->second.fileName.c_str(), size);
  return lstrlen(buffer);
}

UINT SetErrorMode(UINT mode) {
  UINT previous = State().errorMode;
  State().errorMode = mode;
  return previous;
}
