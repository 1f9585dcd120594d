/*
 * Turns the optional probe's answer into the yes or no that RemoteConfigManager::FetchAsync
 * branches on.
 */
#include "game/config/InternetConnectionCheck.h"

#include "engine/platform/Log.h"

namespace game {

bool InternetConnectionCheck::IsInternetReachable() const {
  if (reachability_ && !reachability_->IsReachable()) {
    engine::Log::Info("[InternetConnectionCheck] Error. No internet connection!");
    return false;
  }
  return true;
}

}  // namespace game
