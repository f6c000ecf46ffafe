// `nuvw DIRECTORY`: a host directory on the command line becomes the process's starting
// directory, so the program starts on the drive that holds it with that directory current.
#pragma once

#include <string>

namespace host {

struct StartDirectory {
  bool taken = false;  // the argument named a host directory and is now the current one
  std::string error;   // a message for stderr (exit status 2); empty when all went well
};

// A drive letter ("D:") or anything that is not a host path is left to the program. A host
// path must exist and lie on a drive of the drive map; a file stands for its directory.
StartDirectory TakeStartDirectory(const std::string& argument);

}  // namespace host
