// In the browser the network is reachable while the browser says it is online.
#include "engine/platform/NetworkReachability.h"

#include <emscripten.h>

namespace engine {

bool SystemNetworkReachability::IsReachable() const {
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

}  // namespace engine
