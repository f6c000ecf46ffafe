// The archiver's commands on host files, each giving a status and the text for the
// caller's buffer: list an archive, extract one member, delete one, add one file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "modules/lha/Lh5Encoder.h"
#include "modules/lha/LhaStatus.h"
#include "modules/lha/PathResolver.h"

namespace lha {

struct CommandResult {
  Status status = Status::Ok;
  std::string text;
};

// `capacity` is the caller's buffer size, terminating zero included.
CommandResult ListArchive(PathResolver& paths, std::string_view archive, size_t capacity);
CommandResult ExtractMember(PathResolver& paths, std::string_view archive,
                            std::string_view targetDir, std::string_view name);
CommandResult DeleteMember(PathResolver& paths, std::string_view archive, std::string_view name);
// Decodes every listed member and checks its CRC, writing nothing.
CommandResult TestArchive(PathResolver& paths, std::string_view archive);
CommandResult AddFile(PathResolver& paths, std::string_view archive, std::string_view file,
                      const EncodeOptions& options = {});

}  // namespace lha
