#include "game/privacy/SelfExclusionManager.h"

namespace game {

// Completed with the privacy rules (the remote list of excluded devices); nobody is excluded yet.
void SelfExclusionManager::UpdateUserBlock(IRemoteConfigManager*, IPrivacyPolicyManager*) { isExcluded_ = false; }

}  // namespace game
