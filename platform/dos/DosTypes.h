// Records, attribute bits and error codes of the DOS services, as the DOS run time gives them.
#pragma once

#include <cstdint>

namespace dos {

// Attribute byte of a directory entry.
constexpr unsigned A_NORMAL = 0x00;
constexpr unsigned A_RDONLY = 0x01;
constexpr unsigned A_HIDDEN = 0x02;
constexpr unsigned A_SYSTEM = 0x04;
constexpr unsigned A_VOLID = 0x08;
constexpr unsigned A_SUBDIR = 0x10;
constexpr unsigned A_ARCH = 0x20;

// DOS error codes, kept as the last error (LastError()) and returned by the services.
constexpr unsigned DOSERR_INVALID_FUNCTION = 1;
constexpr unsigned DOSERR_FILE_NOT_FOUND = 2;
constexpr unsigned DOSERR_PATH_NOT_FOUND = 3;
constexpr unsigned DOSERR_TOO_MANY_OPEN_FILES = 4;
constexpr unsigned DOSERR_ACCESS_DENIED = 5;
constexpr unsigned DOSERR_INVALID_HANDLE = 6;
constexpr unsigned DOSERR_INVALID_ACCESS = 12;
constexpr unsigned DOSERR_INVALID_DRIVE = 15;
constexpr unsigned DOSERR_CURRENT_DIRECTORY = 16;
constexpr unsigned DOSERR_NOT_SAME_DEVICE = 17;
constexpr unsigned DOSERR_NO_MORE_FILES = 18;
constexpr unsigned DOSERR_NOT_READY = 21;
constexpr unsigned DOSERR_WRITE_FAULT = 29;
constexpr unsigned DOSERR_SHARING_VIOLATION = 32;
constexpr unsigned DOSERR_FILE_EXISTS = 80;

// The record of find-first / find-next. `reserved` holds the search state between calls,
// as DOS keeps it in the disk transfer area.
struct find_t {
  char reserved[21];
  uint8_t attrib;
  uint16_t wr_time;
  uint16_t wr_date;
  uint32_t size;  // at most 4 GB - 1, as DOS's field holds
  char name[13];
  uint64_t fullSize;  // the true size, for those that copy or total it
};

// Function 36h: free space as clusters, each of sectors of bytes.
struct diskfree_t {
  unsigned total_clusters;
  unsigned avail_clusters;
  unsigned sectors_per_cluster;
  unsigned bytes_per_sector;
};

// Open modes of function 3Dh: access in the low bits, sharing in bits 4-6.
constexpr unsigned OPEN_READ = 0x00;
constexpr unsigned OPEN_WRITE = 0x01;
constexpr unsigned OPEN_READWRITE = 0x02;
constexpr unsigned SH_COMPAT = 0x00;
constexpr unsigned SH_DENYRW = 0x10;
constexpr unsigned SH_DENYWR = 0x20;
constexpr unsigned SH_DENYRD = 0x30;
constexpr unsigned SH_DENYNO = 0x40;

// Seek origins of function 42h.
constexpr int SEEK_FROM_START = 0;
constexpr int SEEK_FROM_CURRENT = 1;
constexpr int SEEK_FROM_END = 2;

// The extended file control block of function 17h (rename), 39 bytes in all. Names are in
// block form: 8 bytes of name and 3 of extension, blank-padded, no dot; '?' copies the byte
// of the old name.
struct ExtendedFcb {
  uint8_t flag;  // 0xFF marks an extended block
  uint8_t reserved1[5];
  uint8_t attrib;  // entries of these attributes are searched (0x10: directories too)
  uint8_t drive;   // 0 current drive, 1 A:
  char oldName[11];
  uint8_t attrib2;
  uint8_t reserved2[4];
  char newName[11];
  uint8_t reserved3[4];
};
static_assert(sizeof(ExtendedFcb) == 39);

}  // namespace dos
