// Whether the network is worth trying: the real check looks for any interface other than loopback
// that is up and has an internet address; tests use the fixed one.
#pragma once

struct ifaddrs;

namespace engine {

class INetworkReachability {
 public:
  virtual ~INetworkReachability() = default;
  virtual bool IsReachable() const = 0;
};

class SystemNetworkReachability final : public INetworkReachability {
 public:
  bool IsReachable() const override;
};

class FixedNetworkReachability final : public INetworkReachability {
 public:
  explicit FixedNetworkReachability(bool reachable = true) : reachable_(reachable) {}
  bool IsReachable() const override { return reachable_; }
  void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_;
};

// True when some entry of the getifaddrs list is up, not loopback, and has an IPv4 or IPv6 address.
bool HasUsableInterface(const ifaddrs* interfaces);

}  // namespace engine
