#include "archive/LhaCall.h"

#include "common/WaitCursor.h"
#include "platform/win/shell/Module.h"

namespace {

constexpr WORD kLhaCommandOrdinal = 1;
using LhaCommandProc = SHORT (*)(LPCSTR commandLine, LPSTR output, WORD size);
constexpr SHORT kNoArchiver = -1;
constexpr const char* kArchiver = "LHA.DLL";

}  // namespace

LhaBatch::LhaBatch() : m_lha(LoadLibrary(kArchiver)) {}

LhaBatch::~LhaBatch() {
  if (HandleValue(m_lha) >= 32) FreeLibrary(m_lha);
}

SHORT CallLhaCommand(HWND dialog, LPSTR buffer, WORD size) {
  HINSTANCE lha = LoadLibrary(kArchiver);
  if (HandleValue(lha) < 32) return kNoArchiver;
  SHORT result = kNoArchiver;
  if (FARPROC p = GetProcAddress(lha, MAKEINTRESOURCE(kLhaCommandOrdinal))) {
    WaitCursor hourglass;
    if (dialog) EnableWindow(dialog, FALSE);
    result = win::ProcAs<LhaCommandProc>(p)(buffer, buffer, size);
    if (dialog) EnableWindow(dialog, TRUE);
  }
  FreeLibrary(lha);
  return result;
}
