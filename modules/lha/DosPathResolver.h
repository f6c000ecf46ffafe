// Paths as the system passes them: DOS paths resolved through the DOS layer (drive letters,
// 8.3 aliases). A member is extracted over the file DOS shows under the same name, if
// there is one, else under its own real name.
#pragma once

#include "modules/lha/PathResolver.h"

namespace lha {

class DosPathResolver : public PathResolver {
 public:
  std::optional<std::string> HostPath(std::string_view path) override;
  std::string MemberName(std::string_view path, const std::string& hostPath) override;
  uint8_t Attributes(const std::string& hostPath) override;
  std::optional<std::string> HostName(const std::string& hostDir,
                                      std::string_view sjisName) override;
  void Made(const std::string& hostDir, const std::string& hostName, bool replaced) override;
};

// DOS paths (a drive letter and colon, or backslashes and no slash) through the DOS
// layer, any other as a host path: the command-line tool takes both.
class AutoPathResolver : public PathResolver {
 public:
  std::optional<std::string> HostPath(std::string_view path) override;
  std::string MemberName(std::string_view path, const std::string& hostPath) override;
  uint8_t Attributes(const std::string& hostPath) override;
  std::optional<std::string> HostName(const std::string& hostDir,
                                      std::string_view sjisName) override;
  void Made(const std::string& hostDir, const std::string& hostName, bool replaced) override;

 private:
  static bool IsDosPath(std::string_view path);
  DosPathResolver m_dos;
  HostPathResolver m_host;
};

}  // namespace lha
