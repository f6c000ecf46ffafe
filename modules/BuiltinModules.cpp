#include "modules/BuiltinModules.h"

#include "modules/lha/LhaModule.h"
#include "modules/netdrv/NetDriver.h"
#include "modules/veldix/Veldix.h"

namespace modules {

void InstallBuiltinModules() {
  lha::RegisterLhaModule();
  veldix::RegisterModule();
  netdrv::RegisterModule();
}

}  // namespace modules
