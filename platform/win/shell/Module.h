// Libraries loaded by name, as a Windows program loads its DLLs: the modules the project ships
// (the archiver, the bitmap routines, the network driver) register their exports here, and the
// system reaches them only through LoadLibrary / GetProcAddress.
#pragma once

#include <string_view>
#include <vector>

#include "platform/win/base/WinTypes.h"

using FARPROC = void (*)();

namespace win {

struct ModuleExport {
  WORD ordinal;      // 0 when the routine is exported by name only
  const char* name;  // may be null for ordinal-only exports
  FARPROC proc;
};

// Makes a module loadable under its file name (for example "LHA.DLL"); a later registration
// of the same name replaces the exports. Names compare without regard to case.
void RegisterModule(std::string_view fileName, std::vector<ModuleExport> exports);

// Forgets every registered module and loaded handle (platform shutdown, tests); a module
// still loaded has its exit procedure called with WEP_SYSTEM_EXIT first.
void ResetModules();

// Casts a looked-up routine to its real type.
template <typename Fn>
Fn ProcAs(FARPROC p) {
  return reinterpret_cast<Fn>(p);
}

}  // namespace win

// Loads the module whose file name (the last component of `path`) is registered. Returns a
// handle of 32 or more, or an error code below 32 (2: no such module). Every load counts and
// wants a FreeLibrary.
HINSTANCE LoadLibrary(LPCSTR path);
// When the last load is freed, the module's exit procedure (an export named "WEP", called
// with WEP_FREE_DLL) runs, if it has one.
BOOL FreeLibrary(HINSTANCE module);
#define WEP_SYSTEM_EXIT 1
#define WEP_FREE_DLL 0
// `name` is a routine name, or an ordinal made with MAKEINTRESOURCE. Null when not exported or
// when the handle is not a loaded module.
FARPROC GetProcAddress(HINSTANCE module, LPCSTR name);
int GetModuleFileName(HINSTANCE module, LPSTR buffer, int size);

// Error modes are kept for the callers that set them; the platform never shows critical-error
// boxes whatever the mode.
#define SEM_FAILCRITICALERRORS 0x0001
#define SEM_NOGPFAULTERRORBOX 0x0002
#define SEM_NOOPENFILEERRORBOX 0x8000
UINT SetErrorMode(UINT mode);

// The value LoadLibrary returns as an integer, for the "below 32 is an error" test.
inline UINT HandleValue(HINSTANCE h) {
  return static_cast<UINT>(reinterpret_cast<uintptr_t>(h));
}
