// The basic types of the Windows 3.1 programming interface as this platform offers them.
// Handles are opaque: small numbers that are never dereferenced; a destroyed handle is never
// reused at once. WPARAM and LPARAM are pointer-sized so that messages can carry pointers.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using INT = int32_t;
using LONG = int32_t;
using BOOL = int32_t;
using SHORT = int16_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using COLORREF = uint32_t;
using ATOM = uint16_t;

using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define NUVW_DECLARE_HANDLE(name) \
  struct name##__ {               \
    int unused;                   \
  };                              \
  using name = name##__*

NUVW_DECLARE_HANDLE(HWND);
NUVW_DECLARE_HANDLE(HDC);
NUVW_DECLARE_HANDLE(HGDIOBJ);
NUVW_DECLARE_HANDLE(HFONT);
NUVW_DECLARE_HANDLE(HBRUSH);
NUVW_DECLARE_HANDLE(HPEN);
NUVW_DECLARE_HANDLE(HBITMAP);
NUVW_DECLARE_HANDLE(HRGN);
NUVW_DECLARE_HANDLE(HMENU);
NUVW_DECLARE_HANDLE(HCURSOR);
NUVW_DECLARE_HANDLE(HICON);
NUVW_DECLARE_HANDLE(HGLOBAL);
NUVW_DECLARE_HANDLE(HINSTANCE);
NUVW_DECLARE_HANDLE(HACCEL);
NUVW_DECLARE_HANDLE(HDROP);
using HMODULE = HINSTANCE;
using HLOCAL = HGLOBAL;

// A handle value from a table index and back; 0 is never a valid handle.
template <typename H>
inline H HandleFromIndex(uint32_t index) {
  return reinterpret_cast<H>(static_cast<uintptr_t>(index));
}
template <typename H>
inline uint32_t IndexFromHandle(H h) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(h));
}

struct POINT {
  LONG x;
  LONG y;
};

struct SIZE {
  LONG cx;
  LONG cy;
};

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

using LPRECT = RECT*;
using LPPOINT = POINT*;

constexpr WORD LOWORD(uintptr_t v) {
  return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(uintptr_t v) {
  return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(WORD v) {
  return static_cast<BYTE>(v & 0xFF);
}
constexpr BYTE HIBYTE(WORD v) {
  return static_cast<BYTE>(v >> 8);
}
constexpr DWORD MAKELONG(WORD lo, WORD hi) {
  return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16);
}
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
  return static_cast<LPARAM>(MAKELONG(lo, hi));
}
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) {
  return static_cast<WPARAM>(MAKELONG(lo, hi));
}
// Signed coordinates packed in an LPARAM, as mouse messages carry them.
constexpr int GET_X_LPARAM(LPARAM lp) {
  return static_cast<SHORT>(LOWORD(lp));
}
constexpr int GET_Y_LPARAM(LPARAM lp) {
  return static_cast<SHORT>(HIWORD(lp));
}

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
  return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
  return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
  return static_cast<BYTE>((c >> 16) & 0xFF);
}

// A resource named by number, as MAKEINTRESOURCE makes it.
inline LPCSTR MAKEINTRESOURCE(WORD id) {
  return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(id));
}
inline bool IS_INTRESOURCE(LPCSTR name) {
  return (reinterpret_cast<uintptr_t>(name) >> 16) == 0;
}
