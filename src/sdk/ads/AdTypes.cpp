/*
 * Gives ad units and errors their text forms for reports and messages.
 */
#include "sdk/ads/AdTypes.h"

namespace sdk {

const char* AdUnitName(AdUnit unit) {
  switch (unit) {
    case AdUnit::Banner:
      return "BANNER";
    case AdUnit::Interstitial:
      return "INTERSTITIAL";
    case AdUnit::RewardedVideo:
      return "REWARDED_VIDEO";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "UNKNOWN";
}

std::string AdError::ToString() const { return std::to_string(code) + ": " + description; }

}  // namespace sdk
