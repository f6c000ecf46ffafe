// The temporary file of a copy that replaces a file: made beside the target and put in its
// place only when complete, so that a failed, stopped or killed copy never costs the old
// target. Its host name carries this process's id (".nuvw-copy-PID-XXXXXX") and it is locked
// while open, so that no other file can be taken for it: the next temporary file made in the
// directory removes those of processes that are gone (a copy killed by SIGKILL), and
// SIGTERM, SIGINT and SIGHUP remove it before the program ends.
#pragma once

#include <memory>
#include <string>

namespace hostsvc {
class RemovedOnSignal;
}

namespace dos {

class TempFile {
 public:
  TempFile();
  ~TempFile();  // closes and removes the file unless it was put in place
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // Creates the file in the directory of the DOS path `targetPath`, open for reading and
  // writing: 0 or a DOS error.
  unsigned Create(const char* targetPath);
  // The DOS handle, open from Create to Close.
  int Handle() const { return m_handle; }
  // The file's DOS path, for attributes and times.
  const std::string& Path() const { return m_path; }
  unsigned Close();
  // Puts the file in the place of `targetPath` as _dos_replace does; it is no longer ours
  // then.
  unsigned Replace(const char* targetPath);
  // Closes and removes it.
  void Remove();

 private:
  int m_handle = -1;
  std::string m_path;
  std::string m_hostPath;
  std::string m_hostDir;
  std::unique_ptr<hostsvc::RemovedOnSignal> m_onSignal;  // the host services keep its type
};

}  // namespace dos
