// How command-line paths reach host files. The module's LhaCommand takes DOS paths and
// resolves them through the DOS layer; the codec tests and the command-line tool use host
// paths directly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lha {

class PathResolver {
 public:
  virtual ~PathResolver() = default;
  // The host path `path` names. For a file not there yet, the host path a new file of that
  // name gets; its directory must exist.
  virtual std::optional<std::string> HostPath(std::string_view path) = 0;
  // The Shift-JIS name a file added from `path` is stored under.
  virtual std::string MemberName(std::string_view path, const std::string& hostPath) = 0;
  // The DOS attribute byte of a host file.
  virtual uint8_t Attributes(const std::string& hostPath) = 0;
  // The host name (one component) under which a member called `sjisName` is created in
  // `hostDir`; nothing when the name cannot be made safe.
  virtual std::optional<std::string> HostName(const std::string& hostDir,
                                              std::string_view sjisName) = 0;
  // A file of ours, `hostName`, was made in `hostDir` (replacing one of that name when
  // `replaced`): a resolver that keeps directories' names in memory notes it.
  virtual void Made(const std::string& hostDir, const std::string& hostName, bool replaced) {
    (void)hostDir, (void)hostName, (void)replaced;
  }
};

// Host paths as they are; member names in Shift-JIS as DOS shows them.
class HostPathResolver : public PathResolver {
 public:
  std::optional<std::string> HostPath(std::string_view path) override;
  std::string MemberName(std::string_view path, const std::string& hostPath) override;
  uint8_t Attributes(const std::string& hostPath) override;
  std::optional<std::string> HostName(const std::string& hostDir,
                                      std::string_view sjisName) override;
};

// The host name of a member name: a DOS name in upper case becomes lower case (as files
// made through the DOS layer are named), any other is converted as it is. Separators, NUL
// and the names "." and ".." are never let through.
std::optional<std::string> DefaultMemberHostName(std::string_view sjisName);

}  // namespace lha
