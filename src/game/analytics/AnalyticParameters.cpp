/*
 * Maps the analytics enumerations to the fixed texts sent as parameter values. The texts are
 * written out by hand, so renaming an enumerator leaves the reported value unchanged.
 */
#include "game/analytics/AnalyticParameters.h"

namespace game {

const char* CommodityTransactionTypeName(CommodityTransactionTypeEnum type) {
  switch (type) {
    case CommodityTransactionTypeEnum::Spend: return "Spend";
    case CommodityTransactionTypeEnum::Receive: return "Receive";
  }
  // Reached only by a value outside the enumeration, such as a cast from 2. Without a default
  // label, compilers can warn about an unhandled enumerator.
  return "Unknown";
}

const char* AdTypeName(AdType type) {
  switch (type) {
    case AdType::Banner: return "Banner";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Rewarded: return "Rewarded";
  }
  return "Unknown";
}

const char* AdActionName(AdAction action) {
  switch (action) {
    case AdAction::Request: return "Request";
    case AdAction::Shown: return "Shown";
    case AdAction::Clicked: return "Clicked";
    case AdAction::Success: return "Success";
    case AdAction::Reject: return "Reject";
  }
  return "Unknown";
}

}  // namespace game
