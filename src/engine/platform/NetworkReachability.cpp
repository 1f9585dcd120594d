/*
 * Judges reachability from the system's interface list, stopping at the first entry that
 * qualifies. Nothing is sent, so true does not promise that a server will answer.
 */
#include "engine/platform/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

bool HasUsableInterface(const ifaddrs* interfaces) {
  for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    // An interface can be listed without an address, so this test must precede reading the family.
    if (entry->ifa_addr == nullptr) continue;
    const int family = entry->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    if ((entry->ifa_flags & IFF_UP) == 0) continue;
    if ((entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
    return true;
  }
  return false;
}

bool SystemNetworkReachability::IsReachable() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) {
    Log::Warning(std::string("[NetworkReachability] cannot list network interfaces: ") +
                 std::strerror(errno));
    return false;
  }
  const bool reachable = HasUsableInterface(interfaces);
  // getifaddrs allocated the list, so it is freed once the scan is done.
  freeifaddrs(interfaces);
  return reachable;
}

}  // namespace engine
