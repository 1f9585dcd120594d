// Whether a fetch is worth trying: asks the platform whether any network is reachable, and says so
// in the log when none is.
#pragma once

#include "engine/platform/NetworkReachability.h"

namespace game {

class InternetConnectionCheck {
 public:
  // Without a reachability probe (nullptr) the network counts as reachable: the fetch itself then
  // finds out.
  explicit InternetConnectionCheck(const engine::INetworkReachability* reachability)
      : reachability_(reachability) {}

  // False (with the info line "[InternetConnectionCheck] Error. No internet connection!") when no
  // network is reachable.
  bool IsInternetReachable() const;

 private:
  const engine::INetworkReachability* reachability_;
};

}  // namespace game
