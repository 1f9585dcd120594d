/*
 * Checks the remote documents in two rounds, adding findings to the caller's report under the
 * label of the document or the catalogue's name. CheckDocuments judges the documents by
 * themselves; CheckDocumentsAgainstCatalogue then follows the ids that link them to the catalogue,
 * in several cases from both sides. The second round builds the list of families once and shares
 * it among its helpers. Values already reported elsewhere are passed over in places, so the full
 * picture needs both rounds and the catalogue's own checks.
 */
#include "game/validation/DocumentChecks.h"

#include <algorithm>
#include <set>

#include "engine/platform/OpenUrl.h"
#include "game/config/CoinGrants.h"
#include "game/core/StorageEnums.h"
#include "game/validation/CatalogueLocations.h"

namespace game {
namespace {

// The message in CheckSlotResults spells the number out, so the two have to change together.
constexpr std::size_t kReelCount = 3;

void CheckBasic(const RemoteDocumentSet& docs, ValidationReport& report) {
  const std::string& file = docs.Label(ConfigKeys::basic);
  const BasicRemoteData& basic = docs.basic;
  if (basic.SpinCost() < 1)
    report.AddError(file, "", "SpinCost", "is " + std::to_string(basic.SpinCost()) + ": a spin must cost coins");
  // The limits of the refill values are asked of BasicRemoteData itself and not repeated here;
  // only the message puts them in words, so it has to follow if they change.
  if (!BasicRemoteData::IsUsableRefillPeriod(basic.NextRefillTimeInSeconds()))
    report.AddError(file, "", "NextRefillTimeInSeconds",
                    "is " + std::to_string(basic.NextRefillTimeInSeconds()) +
                        ": a refill period must be from 1 second to 10 years; the game uses its built-in period");
  if (!BasicRemoteData::IsUsableRefillCoinReward(basic.RefillCoinReward()))
    report.AddError(file, "", "RefillCoinReward",
                    "is " + std::to_string(basic.RefillCoinReward()) +
                        ": a refill must add at least one coin; the game uses its built-in reward");
  // Runs over the shared list of grants, so a grant added to kCoinGrants is checked without a new
  // line here. The message shows both the refused amount and the built-in one.
  for (const CoinGrant grant : kCoinGrants) {
    const int coins = CoinGrantAmount(basic, grant);
    if (!IsUsableCoinGrant(coins))
      report.AddError(file, "", CoinGrantName(grant),
                      "is " + std::to_string(coins) + ": a reward cannot take coins; the game grants its built-in " +
                          std::to_string(BuiltInCoinGrant(grant)));
  }
  // 0 is accepted; only a negative limit is an error.
  if (basic.MaxCoinsFromEnergy() < 0)
    report.AddError(file, "", "MaxCoinsFromEnergy",
                    "is " + std::to_string(basic.MaxCoinsFromEnergy()) + ": coins cannot be negative");
}

// Zero counts as an error here, unlike the weight of a slot item, where it is only a warning. An
// empty map yields nothing, so the caller has to report emptiness itself.
void CheckRarityWeights(const OrderedMap<PieceRarity, int>& map, const std::string& file, const std::string& record,
                        const char* member, ValidationReport& report) {
  for (const auto& [rarity, weight] : map)
    if (weight <= 0)
      report.AddError(file, record, std::string(member) + "." + PieceRarityName(rarity),
                      "weight " + std::to_string(weight) +
                          " is not positive: the game treats the rarity as one the chest contains, but never draws it");
}

void CheckChestsOdds(const RemoteDocumentSet& docs, ValidationReport& report) {
  const std::string& file = docs.Label(ConfigKeys::chests_odds);
  if (docs.chestsOdds.Chests().empty()) report.AddError(file, "", "Chests", "is empty: no chest can yield pieces");
  for (const auto& [id, chest] : docs.chestsOdds.Chests()) {
    const std::string record = "chest " + Quoted(id);
    // Only the lower limit is tested here. The upper one depends on the catalogue's boards and is
    // left to CheckChestPiecesFitTheBoards.
    if (chest.PiecesAmount() < 1)
      report.AddError(file, record, "PiecesAmount",
                      "is " + std::to_string(chest.PiecesAmount()) +
                          ": the chest would yield no pieces; the game opens it as the built-in chest of this id, "
                          "or not at all");
    if (chest.jpPieceRarities().empty())
      report.AddError(file, record, "jpPieceRarities", "is empty: the chest cannot draw a piece rarity");
    CheckRarityWeights(chest.jpPieceRarities(), file, record, "jpPieceRarities", report);
  }
}

void CheckCoinItems(const RemoteDocumentSet& docs, ValidationReport& report) {
  const std::string& file = docs.Label(ConfigKeys::coin_items);
  // A value of 0 passes; whether an id belongs to a coin level at all is looked at in
  // CheckCoinLevelsHaveValues.
  for (const auto& [id, value] : docs.coinItems.CoinsValue())
    if (value < 0)
      report.AddError(file, "", "CoinsValue." + id, "is " + std::to_string(value) + ": cashing in would take coins");
}

void CheckSlotResults(const RemoteDocumentSet& docs, ValidationReport& report) {
  const std::string& file = docs.Label(ConfigKeys::slot_results);
  // Wider than the weights it adds up, so that many large weights do not overflow the sum.
  long long total = 0;
  for (const auto& [id, result] : docs.slotResults.Results()) {
    const std::string record = "result " + Quoted(id);
    if (result.Content().size() != kReelCount)
      report.AddError(file, record, "Content",
                      "has " + std::to_string(result.Content().size()) + " entries: the slot machine has 3 reels");
    // A negative weight is reported and kept out of the total, so it cannot cancel a positive one.
    // Weights 5 and -5 give one error and a total of 5, not a second error about a total of 0.
    if (result.Weight() < 0)
      report.AddError(file, record, "Weight", "is " + std::to_string(result.Weight()) + ": weights cannot be negative");
    else
      total += result.Weight();
  }
  // As negative weights are left out, the total can only be 0 or more. It is 0 when there are no
  // results or when none has a positive weight.
  if (total <= 0)
    report.AddError(file, "", "Results",
                    "have no positive total weight: every spin would take the last pattern without a draw");
  // A reward of 0 passes; only amounts below it are reported.
  for (const auto& [type, reward] : docs.slotResults.JackpotReward())
    if (reward.CoinReward() < 0)
      report.AddError(file, "jackpot reward " + Quoted(JackpotTypeName(type)), "CoinReward",
                      "is " + std::to_string(reward.CoinReward()) +
                          ": a jackpot cannot take coins; the game pays nothing for it and counts it as none");
}

void CheckSlotItemWeights(const RemoteDocumentSet& docs, ValidationReport& report) {
  const std::string& file = docs.Label(ConfigKeys::slot_items);
  const SlotItemRandomRemoteData& items = docs.slotItems;
  // Both sign weights may be 0 without a finding, while an item weight of 0 below earns a warning
  // because that item then never shows.
  if (items.PictureSignWeight() < 0)
    report.AddError(file, "", "PictureSignWeight", "is negative: a sign weight must be 0 or more");
  if (items.NoPictureSignWeight() < 0)
    report.AddError(file, "", "NoPictureSignWeight", "is negative: a sign weight must be 0 or more");
  for (const auto& [id, item] : items.SlotStorageItems()) {
    if (item.Weight() < 0)
      report.AddError(file, "item " + Quoted(id), "Weight", "is negative: weights must be 0 or more");
    else if (item.Weight() == 0)
      report.AddWarning(file, "item " + Quoted(id), "Weight", "is 0: the reels never show this item");
  }
}

void CheckTransferRewards(const RemoteDocumentSet& docs, ValidationReport& report) {
  const std::string& file = docs.Label(ConfigKeys::pieces_to_reward_transfer);
  const auto& map = docs.piecesToRewardTransfer.RarityToGoldTransfer();
  // Walks the rarities rather than the map's entries, since a missing rarity has no entry to come
  // across. The cast relies on the PieceRarity values running from 0 to kPieceRarityCount - 1.
  for (int i = 0; i < kPieceRarityCount; ++i) {
    const auto rarity = static_cast<PieceRarity>(i);
    const int* coins = map.Find(rarity);
    // Find gives a pointer so that a missing entry and an entry of 0 stay apart: the first is a
    // warning, the second passes.
    if (!coins)
      report.AddWarning(file, "", std::string("RarityToGoldTransfer.") + PieceRarityName(rarity),
                        "is missing: a surplus piece of this rarity pays no coins");
    else if (*coins < 0)
      report.AddError(file, "", std::string("RarityToGoldTransfer.") + PieceRarityName(rarity),
                      "is " + std::to_string(*coins) + ": a surplus piece cannot take coins");
  }
}

void CheckServiceDocuments(const RemoteDocumentSet& docs, ValidationReport& report) {
  const std::string& privacy = docs.Label(ConfigKeys::privacy_policy);
  // Pairs each member's name, as the report shows it, with a pointer to the text held in docs.
  // Nothing is copied, and a further link needs only a further row.
  const std::pair<const char*, const std::string*> links[] = {
      {"PrivacyNoticeLink", &docs.privacyPolicy.PrivacyNoticeLink()},
      {"TermsOfService", &docs.privacyPolicy.TermsOfService()},
      {"ResponsiblePlay", &docs.privacyPolicy.ResponsiblePlay()},
  };
  for (const auto& [member, link] : links) {
    // Emptiness is tested first, so a link left blank is only a warning, while a filled-in address
    // that the game cannot open is an error.
    if (link->empty())
      report.AddWarning(privacy, "", member, "has no address: its button opens nothing");
    else if (!engine::IsOpenableUrl(*link))
      report.AddError(privacy, "", member, Quoted(*link) + " is not an http or https address: the game refuses it");
  }
  // A cap of 0 is allowed.
  if (docs.ads.RewardAdCap() < 0)
    report.AddError(docs.Label(ConfigKeys::ads), "", "RewardAdCap", "is negative: the daily cap must be 0 or more");
  if (docs.ads.RewardPlacement().empty())
    report.AddWarning(docs.Label(ConfigKeys::ads), "", "RewardPlacement",
                      "is empty: rewarded adverts are asked for without a placement name");
}

// Returns the first family with the id, or null if there is none. The pointer leads into the
// vector, so the vector must not grow or go away while the result is in use.
const FamilyLocation* FindFamily(const std::vector<FamilyLocation>& families, const std::string& id) {
  for (const FamilyLocation& where : families)
    if (where.family->_id == id) return &where;
  return nullptr;
}

// Searches by the stated level number, not by position, because the catalogue's numbering may
// itself be wrong; CheckFamilyLevels reports that.
bool HasLevel(const StorageItemSo& family, int level) {
  return std::any_of(family._levels.begin(), family._levels.end(),
                     [&](const StorageItemLevelDataSo& l) { return l._level == level; });
}

// Follows the link between chest levels and odds both ways. A level whose key has no odds is an
// error in the catalogue's name; odds that no level uses are only a warning in the document's
// name.
void CheckChestLevelsHaveOdds(const RemoteDocumentSet& docs, const std::vector<FamilyLocation>& families,
                              const std::string& catalogueFile, ValidationReport& report) {
  std::set<std::string> used;
  for (const FamilyLocation& where : families) {
    if (!IsChest(where.family->_itemType)) continue;
    for (std::size_t i = 0; i < where.family->_levels.size(); ++i) {
      const std::string& chestId = where.family->_levels[i]._remoteDataChestId;
      if (chestId.empty()) continue;  // reported with the catalogue
      // Noted for chests of basic families and of pictures alike, so that a chest of the document
      // counts as unused only if neither kind refers to it.
      used.insert(chestId);
      if (!docs.chestsOdds.Chests().Contains(chestId))
        report.AddError(catalogueFile, where.record, LevelMember(i, "remoteDataChestId"),
                        Quoted(chestId) + " is not in " + docs.Label(ConfigKeys::chests_odds) +
                            ": opening this chest would yield no pieces");
    }
  }
  for (const auto& [id, chest] : docs.chestsOdds.Chests())
    if (!used.contains(id))
      report.AddWarning(docs.Label(ConfigKeys::chests_odds), "chest " + Quoted(id), "",
                        "no chest level of the catalogue uses it");
}

// A chest cannot yield more pieces than the reward screen shows, nor than the largest board holds:
// the game refuses such an entry.
void CheckChestPiecesFitTheBoards(const RemoteDocumentSet& docs, const InGameDataSo& data, ValidationReport& report) {
  // The largest board over all parts of all pictures, counted in pieces: parts of 9 and 16
  // positions give 16.
  std::size_t largest = 0;
  for (const PictureDataSo& picture : data._pictures)
    for (const PicturePartDataSo& part : picture._parts) largest = std::max(largest, part._gridData._gridPieces.size());
  // Held down to the largest 32-bit int before the cast, since a size_t can be larger than an int.
  const int largestBoard = static_cast<int>(std::min<std::size_t>(largest, 0x7fffffff));
  for (const auto& [id, chest] : docs.chestsOdds.Chests()) {
    // Amounts below 1 are skipped because CheckChestsOdds has already reported them.
    if (chest.PiecesAmount() < 1 || Chest::IsUsablePiecesAmount(chest.PiecesAmount(), largestBoard)) continue;
    // The board is tested first, so an amount above both limits is explained by the board. With a
    // largest board of 16 pieces, an amount of 20 is reported as more than the board holds.
    const std::string why = chest.PiecesAmount() > largestBoard
                                ? "more pieces than the largest board holds (" + std::to_string(largestBoard) + ")"
                                : "more pieces than the reward screen shows (" +
                                      std::to_string(Chest::kMostPiecesPerOpening) + ")";
    report.AddError(docs.Label(ConfigKeys::chests_odds), "chest " + Quoted(id), "PiecesAmount",
                    "is " + std::to_string(chest.PiecesAmount()) + ": " + why +
                        "; the game opens it as the built-in chest of this id, or not at all");
  }
}

void CheckCoinLevelsHaveValues(const RemoteDocumentSet& docs, const std::vector<FamilyLocation>& families,
                               const std::string& catalogueFile, ValidationReport& report) {
  std::set<std::string> coinLevels;
  // The set takes in each level id of the Coins families, with or without a value, and then serves
  // the reverse check below. Both directions give warnings only: a coin without a value is worth
  // 0, and a value without a coin is never paid.
  for (const FamilyLocation& where : families) {
    if (where.family->_itemType != StorageItemType::Coins) continue;
    for (std::size_t i = 0; i < where.family->_levels.size(); ++i) {
      const std::string& id = where.family->_levels[i]._id;
      coinLevels.insert(id);
      if (!docs.coinItems.CoinsValue().Contains(id))
        report.AddWarning(catalogueFile, where.record, LevelMember(i, "id"),
                          Quoted(id) + " is not in " + docs.Label(ConfigKeys::coin_items) + ": it is worth 0 coins");
    }
  }
  for (const auto& [id, value] : docs.coinItems.CoinsValue())
    if (!coinLevels.contains(id))
      report.AddWarning(docs.Label(ConfigKeys::coin_items), "", "CoinsValue." + id,
                        "names no coin level of the catalogue; it is never paid");
}

// Resolves each reel item to a family and then to a level of it. Along the way it notes whether a
// fresh game, which per the message below needs a level-1 item, would have something to show.
void CheckSlotItemsAgainstFamilies(const RemoteDocumentSet& docs, const InGameDataSo& data,
                                   const std::vector<FamilyLocation>& families, ValidationReport& report) {
  const std::string& file = docs.Label(ConfigKeys::slot_items);
  bool freshGameItem = false;
  for (const auto& [id, item] : docs.slotItems.SlotStorageItems()) {
    const std::string record = "item " + Quoted(id);
    const FamilyLocation* family = FindFamily(families, item.StorageItemId());
    if (!family) {
      report.AddError(file, record, "StorageItemId",
                      Quoted(item.StorageItemId()) +
                          " is neither a basic family nor a picture-chest family of the catalogue");
      // Without a family there is no level to look up, and the item does not count for the
      // fresh-game check either.
      continue;
    }
    if (family->picture) {
      // Any picture-chest id stands for the current picture's chests at this level.
      for (std::size_t p = 0; p < data._pictures.size(); ++p)
        if (!HasLevel(data._pictures[p]._chests, item.Level()))
          report.AddError(file, record, "Level",
                          std::to_string(item.Level()) + " is not a level of " + PictureRecord(data, p) +
                              "'s chests: while that picture is current the reel would show a chest without a level");
    } else if (!HasLevel(*family->family, item.Level())) {
      report.AddError(file, record, "Level",
                      std::to_string(item.Level()) + " is not a level of " + family->record);
    }
    // Both conditions must hold for the same item: a level-1 item of weight 0 together with a
    // level-2 item of weight 10 leaves the flag false. An empty item list leaves it false as well.
    freshGameItem |= item.Level() == 1 && item.Weight() > 0;
  }
  if (!freshGameItem)
    report.AddError(file, "", "SlotStorageItems",
                    "have no level-1 item with a positive weight: on a fresh game a storage reel has nothing to show");
}

// Checks the table that turns the chests of a finished picture into basic ones. Its keys and
// values are remoteDataChestIds, not family or level ids, so the two sets are gathered from that
// field.
void CheckStorageTransfer(const RemoteDocumentSet& docs, const std::vector<FamilyLocation>& families,
                          ValidationReport& report) {
  const std::string& file = docs.Label(ConfigKeys::storage_chest_transfer);
  std::set<std::string> basicChestIds;
  std::set<std::string> pictureChestIds;
  for (const FamilyLocation& where : families)
    for (const StorageItemLevelDataSo& level : where.family->_levels) {
      if (where.family->_itemType == StorageItemType::BasicChest) basicChestIds.insert(level._remoteDataChestId);
      if (where.family->_itemType == StorageItemType::PictureChest) pictureChestIds.insert(level._remoteDataChestId);
    }
  const auto& map = docs.storageChestTransfer.PictureIdToBasicId();
  // An empty table is an error only if the catalogue has picture chests to turn.
  if (map.empty() && !pictureChestIds.empty())
    report.AddError(file, "", "PictureIdToBasicId",
                    "is empty: a finished picture's chests would turn into no basic chest");
  for (const auto& [pictureId, basicId] : map) {
    // A wrong target is an error because the entry leads to no basic chest level; an unknown key
    // is only a warning, as the entry just lies unused.
    if (!basicChestIds.contains(basicId))
      report.AddError(file, "", "PictureIdToBasicId." + pictureId,
                      Quoted(basicId) + " is not the remoteDataChestId of a basic chest level");
    if (!pictureChestIds.contains(pictureId))
      report.AddWarning(file, "", "PictureIdToBasicId." + pictureId,
                        "is not the remoteDataChestId of a picture chest level; it is never used");
  }
  // The loop below reads map[0], which an empty table does not have; the case that matters is
  // already reported above.
  if (map.empty()) return;
  // The order of the table matters here: with the entries a → x and b → y, an unlisted picture
  // chest c is reported as turning into x. Swapping the two entries would make that y.
  for (const std::string& pictureId : pictureChestIds)
    if (!map.Contains(pictureId))
      report.AddWarning(file, "", "PictureIdToBasicId",
                        "has no entry for " + Quoted(pictureId) + ": it turns into the first entry's basic chest " +
                            Quoted(map[0].second));
}

}  // namespace

// Needs no catalogue. The helpers do not depend on each other, so their order only sets the order
// of the findings.
void CheckDocuments(const RemoteDocumentSet& documents, ValidationReport& report) {
  CheckBasic(documents, report);
  CheckChestsOdds(documents, report);
  CheckCoinItems(documents, report);
  CheckSlotResults(documents, report);
  CheckSlotItemWeights(documents, report);
  CheckTransferRewards(documents, report);
  CheckServiceDocuments(documents, report);
}

void CheckDocumentsAgainstCatalogue(const RemoteDocumentSet& documents, const InGameDataSo& data,
                                    const std::string& catalogueFile, ValidationReport& report) {
  // The entries point to families inside data, so data must stay unchanged while the helpers run.
  // FindFamily also hands out pointers into this list, which is why it is built once and kept
  // const.
  const std::vector<FamilyLocation> families = AllFamilies(data);
  CheckChestLevelsHaveOdds(documents, families, catalogueFile, report);
  CheckChestPiecesFitTheBoards(documents, data, report);
  CheckCoinLevelsHaveValues(documents, families, catalogueFile, report);
  CheckSlotItemsAgainstFamilies(documents, data, families, report);
  CheckStorageTransfer(documents, families, report);
}

}  // namespace game
