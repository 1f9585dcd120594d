// Whether this is a development build (the STARSPIN_DEV_BUILD CMake setting, on for Debug builds).
// A development build lets the out-of-coins popup grant the ad reward without the ad service and
// enables the developer tools.
#pragma once

#include "BuildSettings.h"

namespace game {

class BuildCheck {
 public:
  static constexpr bool IsDevBuild() { return build_settings::kDevBuild; }
};

}  // namespace game
