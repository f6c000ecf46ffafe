// What both host backends share: a script runner fed from WaitForEvents.
#pragma once

#include "platform/host/ScriptRunner.h"
#include "platform/win/user/Backend.h"

namespace host {

class HostBackend : public win::Backend {
 public:
  ScriptRunner& Runner() { return m_runner; }

 protected:
  ScriptRunner m_runner;
};

}  // namespace host
