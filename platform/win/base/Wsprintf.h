// wsprintf and wvsprintf: the Windows formatter over Shift-JIS bytes. The output holds at
// most 1024 bytes with its terminating zero (never a cut double-byte character) and the
// return value is its length.
//
// Conversions: %d %i %u %x %X %c %s %%, with flags '-' (left-align), '0' (zero-pad), '#'
// (0x prefix), a width and a precision (digits for numbers, bytes for %s), and the size
// letter 'l' (%ld %lu %lx). Arguments, as C varargs require:
//   %d %i %u %x %X %c  an int (or unsigned int, WORD, char: they are promoted to int);
//   %ld %lu %lx        a long or unsigned long: pass 32-bit values (LONG, DWORD) cast to
//                      long / unsigned long; they print as 32-bit numbers;
//   %s                 a const char* (a null pointer prints "(null)").
// An unknown conversion character is copied as it is.
#pragma once

#include <cstdarg>

#include "platform/win/base/WinTypes.h"

// The largest output of wsprintf, terminating zero included.
#define WSPRINTF_LIMIT 1024

int wsprintf(LPSTR out, LPCSTR format, ...);
int wvsprintf(LPSTR out, LPCSTR format, va_list args);
