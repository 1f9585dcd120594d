// What the analytics manager needs of its owner, the services manager: whether the cloud
// services are ready, and the no-argument event raised once when they become ready.
#pragma once

#include "game/core/Event.h"

namespace game {

class ICloudServicesStatus {
 public:
  virtual ~ICloudServicesStatus() = default;
  virtual bool IsInit() const = 0;
  virtual Event& OnInit() = 0;
};

}  // namespace game
