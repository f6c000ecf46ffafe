#include "platform/win/base/DosCalls.h"

namespace win {
namespace {

// No DOS below: nothing exists.
class NoDos : public DosCalls {
 public:
  std::optional<std::string> HostPathOf(const std::string&) const override { return {}; }
  std::optional<std::string> DosPathOf(const std::string&) const override { return {}; }
  std::string HostFormOf(const std::string&) const override { return {}; }
  unsigned HostEntryOf(const std::string&, std::optional<std::string>* hostPath) const override {
    hostPath->reset();
    return kNoDrive;
  }
  int CurrentDrive() const override { return 2; }
  std::optional<std::string> CurrentDirectory(int) const override { return {}; }
  unsigned Find(const std::string&, unsigned, std::vector<DosFound>* found) const override {
    found->clear();
    return kNoDrive;
  }
  unsigned Attributes(const std::string&, unsigned*) const override { return kNoDrive; }
  std::optional<DosDrive> Drive(int) const override { return {}; }
  bool DriveReady(int) const override { return false; }

 private:
  static constexpr unsigned kNoDrive = 15;
};

const NoDos g_noDos;
const DosCalls* g_calls = &g_noDos;

}  // namespace

void InstallDosCalls(const DosCalls* calls) {
  g_calls = calls ? calls : &g_noDos;
}

const DosCalls& Dos() {
  return *g_calls;
}

}  // namespace win
