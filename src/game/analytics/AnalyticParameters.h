// The plain records callers fill to describe an analytics event, and the enumerations they use.
#pragma once

#include <string>

namespace game {

enum class CommodityTransactionTypeEnum : int { Spend = 0, Receive = 1 };
// A new enumerator also needs a case in AdTypeName, or it is reported as "Unknown". The same holds
// for AdAction and AdActionName.
enum class AdType : int { Banner = 0, Interstitial = 1, Rewarded = 2 };
enum class AdAction : int { Request = 0, Shown = 1, Clicked = 2, Success = 3, Reject = 4 };

// Member names as sent: "Spend", "Receive"; "Banner", …; "Request", …
const char* CommodityTransactionTypeName(CommodityTransactionTypeEnum type);
const char* AdTypeName(AdType type);
const char* AdActionName(AdAction action);

struct LoadingAnalyticParameters {
  int StepNumber = 0;
  std::string StepName;
  double StepDuration = 0.0;  // seconds
  bool IsFinalStep = false;
};

struct AppOpenAnalyticParameters {
  bool IsFirstOpen = false;
  double LoadingDuration = 0.0;  // seconds
};

struct FtueAnalyticParameters {
  int StepNumber = 0;
  std::string StepName;
  double StepDuration = 0.0;  // seconds
  bool IsFinalStep = false;
};

// ChestRarity is a number while PuzzlePieceRarity is text, so the two cannot be compared directly.
struct CollectPuzzleAnalyticParameters {
  std::string ChestId;
  std::string ChestName;
  int ChestRarity = 0;
  std::string PuzzleId;
  std::string PuzzleName;
  std::string PicturePartId;
  std::string PictureId;
  std::string PuzzlePieceRarity;
  bool IsNewPiece = false;
  bool IsLastPiece = false;
};

struct StorageActionAnalyticParameters {
  int CoinBalanceStart = 0;
  int CoinBalanceEnd = 0;
  int CoinsSpent = 0;
  int CoinsEarnt = 0;
  int GridSize = 0;
  int GridOccupiedStart = 0;
  int GridOccupiedEnd = 0;
  std::string OutcomeItemId;
  std::string OutcomeItemName;
  std::string OutcomeItemType;
  std::string OutcomeItemLevel;
};

// The sender forwards the quantity and both balances as given and does not check that they agree,
// so the caller must fill in consistent values.
struct CommodityTransactionAnalyticParameters {
  // Used as a suffix: the sender puts its own run-scoped id in front of this text.
  std::string TransactionId;
  CommodityTransactionTypeEnum TransactionType = CommodityTransactionTypeEnum::Spend;
  int Quantity = 0;
  int StartBalance = 0;
  int EndBalance = 0;
  std::string ReferenceId;
  std::string ReferenceName;
};

// Two members carry the same names as their types, so the types are written with ::game:: to keep
// them distinct from the members inside the struct.
struct AdAnalyticParameters {
  ::game::AdType AdType = ::game::AdType::Banner;
  ::game::AdAction AdAction = ::game::AdAction::Request;
  // Text rather than a number. Reports of the same advert load share it, which lets a request be
  // matched with its later steps.
  std::string AdActionId;
  std::string NetworkId;
};

}  // namespace game
