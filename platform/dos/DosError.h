// The last DOS error: the code of the most recent failing service call, as function 59h would
// report it. The program-wide value of the one thread of the system.
#pragma once

namespace dos {

unsigned LastError();
// Records `code` and returns it, so that a service can end with `return Fail(code)`.
unsigned Fail(unsigned code);

}  // namespace dos
