/*
 * Tests HasUsableInterface on hand-built interface lists, so the result does not depend on the
 * network of the machine running it. Each case describes its interfaces as specs, InterfaceList
 * turns them into the linked structure that getifaddrs would return, and the function receives its
 * head. One entry that is up, not loopback and has an IPv4 or IPv6 address is enough, even behind
 * unusable ones.
 */
#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <deque>
#include <vector>

#include "engine/platform/NetworkReachability.h"

using namespace engine;

namespace {

struct InterfaceSpec {
  const char* name;
  unsigned flags;
  int family;  // AF_UNSPEC: no address
};

// Builds a getifaddrs-style linked list from specs; the storage lives as long as the builder.
class InterfaceList {
 public:
  explicit InterfaceList(const std::vector<InterfaceSpec>& specs) {
    // Sized once before any pointer is taken: the entries point at each other, and a later resize
    // could move them.
    entries_.resize(specs.size());
    for (std::size_t i = 0; i < specs.size(); ++i) {
      ifaddrs& entry = entries_[i];
      // Zeroing leaves ifa_addr null, which is how an entry without an address looks.
      entry = {};
      entry.ifa_name = const_cast<char*>(specs[i].name);
      entry.ifa_flags = specs[i].flags;
      if (specs[i].family != AF_UNSPEC) {
        // A deque keeps earlier elements in place when it grows at the end, so the ifa_addr
        // pointers stay valid; a vector could move them.
        auto& address = addresses_.emplace_back();
        address.ss_family = static_cast<sa_family_t>(specs[i].family);
        entry.ifa_addr = reinterpret_cast<sockaddr*>(&address);
      }
      entry.ifa_next = i + 1 < specs.size() ? &entries_[i + 1] : nullptr;
    }
  }
  const ifaddrs* Head() const { return entries_.empty() ? nullptr : &entries_.front(); }

 private:
  std::vector<ifaddrs> entries_;
  std::deque<sockaddr_storage> addresses_;
};

}  // namespace

TEST(NetworkReachabilityTest, NeedsAnInterfaceThatIsUpNotLoopbackAndHasAnInternetAddress) {
  constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
  struct Case {
    const char* name;
    std::vector<InterfaceSpec> interfaces;
    bool reachable;
  };
  const Case cases[] = {
      {"no interfaces", {}, false},
      {"loopback only", {{"lo", kUp | IFF_LOOPBACK, AF_INET}, {"lo", kUp | IFF_LOOPBACK, AF_INET6}},
       false},
      {"ethernet down", {{"eth0", 0, AF_INET}}, false},
      {"up without an address", {{"eth0", kUp, AF_UNSPEC}}, false},
      {"up with a link-layer address only", {{"eth0", kUp, AF_PACKET}}, false},
      {"up with IPv4", {{"lo", kUp | IFF_LOOPBACK, AF_INET}, {"eth0", kUp, AF_INET}}, true},
      {"up with IPv6 only", {{"wlan0", kUp, AF_INET6}}, true},
      {"usable one after unusable ones",
       {{"eth0", 0, AF_INET}, {"eth1", kUp, AF_UNSPEC}, {"wlan0", kUp, AF_INET}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InterfaceList list(c.interfaces);
    EXPECT_EQ(HasUsableInterface(list.Head()), c.reachable);
  }
}
