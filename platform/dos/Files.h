// File handles (functions 3Ch-42h, 57h, 68h). Sharing modes are honoured between all
// processes of this platform through open-file-description locks; special files (FIFOs,
// devices, sockets) and links to directories cannot be opened (access denied), and nothing
// ever blocks on opening one. Every call returns 0 or a DOS error, also kept as the last
// error.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dos/DosTypes.h"

namespace dos {

// Function 3Dh: `mode` is an access (OPEN_READ, OPEN_WRITE, OPEN_READWRITE) or'ed with a
// sharing mode (SH_*). Errors: 2, 3, 5 (read-only file opened for writing, directory,
// special file), 32 (a sharing conflict), 4.
unsigned _dos_open(const char* path, unsigned mode, int* handle);
// Function 3Ch: create or truncate, read/write in compatibility mode; `attrib` is set on
// the new file (a read-only one stays writable through this handle).
unsigned _dos_creat(const char* path, unsigned attrib, int* handle);
// Function 5Bh: as _dos_creat, but 80 when the file exists.
unsigned _dos_creatnew(const char* path, unsigned attrib, int* handle);
// Create or truncate with an access and sharing mode, as the run time's sopen(O_CREAT |
// O_TRUNC) does.
unsigned _dos_createshared(const char* path, unsigned attrib, unsigned mode, int* handle);

unsigned _dos_read(int handle, void* buffer, unsigned count, unsigned* read);
// A full disk gives a short count and no error, as DOS does; a count of 0 cuts the file at
// the current position.
unsigned _dos_write(int handle, const void* buffer, unsigned count, unsigned* written);
// Copies the rest of `from` into `to` from their positions, through the host's in-kernel
// copy where the file systems allow it, else through `buffer` (`size` bytes) in reads and
// writes. *copied counts the bytes written. A full disk (or a file-size limit) ends it with
// *full set and no error, as a short write does.
unsigned CopyHandleData(int from, int to, void* buffer, unsigned size, unsigned long long* copied,
                        bool* full);
// Copies at most `most` bytes of the rest of `from` into `to`, as CopyHandleData does; *ended
// is set when the source has no more.
unsigned CopyHandlePiece(int from, int to, void* buffer, unsigned size, unsigned long long most,
                         unsigned long long* copied, bool* full, bool* ended);
// A regular host file the platform itself just made for reading and writing, as a handle
// (compatibility mode): it has no attribute record, so closing it reads none. The descriptor
// is the handle's from then on, also on failure.
unsigned AdoptHostFile(int fd, const std::string& hostPath, int* handle);
unsigned _dos_seek(int handle, long offset, int origin, long* position);
unsigned _dos_close(int handle);
unsigned _dos_commit(int handle);
// Function 57h: the packed date and time of the open file (00h get, 01h set).
unsigned _dos_getftime(int handle, unsigned* date, unsigned* time);
unsigned _dos_setftime(int handle, unsigned date, unsigned time);

// Maps a host errno to the DOS error a service reports for it.
unsigned DosErrorFromErrno(int error);

}  // namespace dos
