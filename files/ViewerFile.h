// The viewer's file, opened read-only with write sharing denied. A file whose text is UTF-8
// or EUC-JP is read as its Shift-JIS conversion, so the line rules see Shift-JIS either way.
#pragma once

#include <string>

#include "platform/win/base/FileText.h"

class ViewerFile {
 public:
  ViewerFile() = default;
  ~ViewerFile() { Close(); }
  ViewerFile(const ViewerFile&) = delete;
  ViewerFile& operator=(const ViewerFile&) = delete;

  // 0 or the run time's error number.
  int Open(const char* path);
  // Up to `count` bytes from `offset` of the text; 0 or the run time's error number.
  int ReadAt(long offset, char* buffer, int count, int* read);
  // 0 or the run time's error number.
  int Close();

 private:
  int ReadRaw(long offset, char* buffer, int count, int* read);
  // Converts more of the file until `end` bytes of text exist or the file is done.
  int ConvertUpTo(size_t end);

  int m_handle = -1;
  win::TextEncoding m_encoding = win::TextEncoding::ShiftJis;
  std::string m_text;     // the converted text so far
  std::string m_pending;  // raw bytes of a character cut at a chunk's end
  long m_rawOffset = 0;   // where the conversion reads next
  bool m_rawDone = false;
};

// The C run time's error number for a DOS error, as its file calls report it.
int RuntimeErrno(unsigned dosError);
