/*
 * Pays for and then replays the pieces of an opened chest. The payment step runs first and queues
 * a record of coins per piece; the display later looks that record up by chest id and piece count,
 * so coins already added are only animated. A display resets the reused pieces and slots, flies
 * the pieces into a row, waits while the hold flag is set, and then sends each piece to the board
 * or turns it into coins. Pieces, slots, rewards and coin amounts share one index throughout, so
 * their order must not change between the steps.
 */
#include "game/puzzle/ChestRewards.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Await.h"
#include "engine/tween/Factories.h"
#include "game/config/TransferPiecesToRewardData.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/puzzle/Piece.h"
#include "game/save/GameSave.h"

namespace game {

namespace {

constexpr const char* kTag = "[ChestRewards] ";

ManagerHandler* Registry() { return ManagerHandler::Instance(); }

// The coins of the built-in transfer document, for a rarity the remote one leaves out.
int BuiltInCoins(PieceRarity rarity) { return 5 * (static_cast<int>(rarity) + 1); }

}  // namespace

// A configured 0 is accepted as a real price; a missing or negative entry, or no configuration
// manager, falls back to the built-in scale. There the rarity with value 0 pays 5 and the one with
// value 2 pays 15.
int ChestRewards::CoinsForRarity(PieceRarity rarity) {
  IRemoteConfigManager* config = Registry() ? Registry()->RemoteConfigManager() : nullptr;
  const int* coins = config ? config->GetTransferPiecesToRewardData().RarityToGoldTransfer().Find(rarity) : nullptr;
  if (coins && *coins >= 0) return *coins;
  engine::Log::Warning(std::string(kTag) + "No coins are set for a surplus piece of " + PieceRarityName(rarity) +
                       "; it pays the built-in " + std::to_string(BuiltInCoins(rarity)));
  return BuiltInCoins(rarity);
}

void ChestRewards::CreatePieces(const PieceTemplate* pieceTemplate) {
  // The pieces are reused by every display, so a second call must not add another set.
  if (!_pieces.empty()) return;
  if (!pieceTemplate || !view_.pieceTemplate) {
    engine::Log::Error(std::string(kTag) + "No piece template: opened chests show no flying pieces");
    return;
  }
  for (std::size_t i = 0; i < view_.piecesPlaces.size(); ++i) {
    // The parent is this component's node, not the row, so hiding the row at the end of a display
    // leaves a piece that is still shrinking visible.
    Piece* piece = view_.pieceTemplate(*GetNode(), *pieceTemplate);
    if (!piece) break;
    piece->GetNode()->Transform().localScale = {0.0f, 0.0f};
    _pieces.push_back(piece);
  }
}

bool ChestRewards::IsSurplus(const ChestGridPiece& piece) {
  // Either sign is enough: a piece with position 4 but isOnGrid false still counts as surplus.
  return piece.gridPiece.gridPosition < 0 || !piece.isOnGrid;
}

// Joins the save's game count and a counter that starts at 0 with this component: with game count
// 12, the third id is "12_3". Without a save manager the first part is 0.
std::string ChestRewards::NextTransactionId() {
  ++rewardFromChestId;
  ISaveManager* save = Registry() ? Registry()->SaveManager() : nullptr;
  const int gameCount = save ? save->CurrentSave().gameCount : 0;
  return std::to_string(gameCount) + "_" + std::to_string(rewardFromChestId);
}

int ChestRewards::PaySurplusPieces(const std::vector<ChestGridPiece>& rewardPieces, const std::string& chestId) {
  // Starts with a zero for every reward, so board pieces keep 0 and the indexes stay aligned with
  // the reward list.
  Payment payment{chestId, NextTransactionId(), std::vector<int>(rewardPieces.size(), 0)};
  ICurrencyManager* currency = Registry() ? Registry()->CurrencyManager() : nullptr;
  int total = 0;
  for (std::size_t i = 0; i < rewardPieces.size(); ++i) {
    if (!IsSurplus(rewardPieces[i])) continue;
    payment.slotCoins[i] = CoinsForRarity(rewardPieces[i].gridPiece.piece.Rarity());
    total += payment.slotCoins[i];
  }
  if (total > 0 && currency) {
    // Each piece is its own receipt, as the display pays them one by one.
    for (int coins : payment.slotCoins) {
      if (coins <= 0) continue;
      // The balance is read again before each addition so that every receipt has its own start.
      // With coins {0, 5, 15} and a balance of 100, the receipts start at 100 and 105, and 20 is
      // returned.
      const int start = currency->BasicCurrency();
      currency->AddCurrencySilent(coins);
      currency->SendSingleReceiveAnalytics(payment.transactionId, start, chestId);
    }
  }
  // Queued even when the total is 0; otherwise the display would find no record and price the
  // pieces itself.
  paid_.push_back(std::move(payment));
  return total;
}

engine::Task<> ChestRewards::ShowRewards(std::vector<ChestGridPiece> rewardPieces, std::string chestId) {
  std::vector<ChestGridPiece> rewards = std::move(rewardPieces);
  // Set before the start event so that listeners already read the new count.
  shownPieces_ = std::min({rewards.size(), _pieces.size(), view_.piecesPlaces.size()});
  OnOpeningChestStart.Invoke();
  if (rewards.size() > _pieces.size() || rewards.size() > view_.piecesPlaces.size()) {
    engine::Log::Error(std::string(kTag) + "A chest gave " + std::to_string(rewards.size()) + " pieces but there are " +
                       std::to_string(view_.piecesPlaces.size()) +
                       " slots; the others uncover the board at once and pay from the chest");
  }
  GetNode()->SetActive(true);
  Prepare();
  // The callees take the list by reference; it lives in this coroutine's frame, which outlasts
  // both awaits.
  co_await FlyOut(rewards);
  co_await engine::WaitUntil([this] { return !_waitBeforeMoveRewardToGrid; }, DestroyToken());
  co_await Deliver(rewards, chestId);
}

// Clears what the previous display left on the reused pieces and hides every slot, since the next
// chest may fill fewer of them.
void ChestRewards::Prepare() {
  for (std::size_t i = 0; i < view_.piecesPlaces.size(); ++i) {
    if (i < _pieces.size()) {
      Piece* piece = _pieces[i];
      piece->GetNode()->Transform().localScale = {0.0f, 0.0f};
      piece->TurnPuzzleImage(false);
      piece->TurnShineUnderPuzzle(false);
      piece->TurnTailParticles(false);
    }
    if (view_.piecesPlaces[i]) view_.piecesPlaces[i]->SetActive(false);
  }
  if (view_.piecesPlacesRoot) view_.piecesPlacesRoot->SetActive(true);
}

void ChestRewards::LayoutSlots(std::size_t count) {
  // Also protects front() below, because a count above 0 means there is at least one slot.
  if (count == 0) return;
  const float slots = static_cast<float>(count);
  const float slotWidth = view_.piecesPlaces.front()->Transform().sizeDelta.x;
  // With slots 210 wide, a row of 1000, padding 40 and spacing 260, three slots have room for 355,
  // keep 260 and sit at -260, 0 and 260 in a tray of 810. Five slots have room for only 177.5,
  // which makes the tray exactly 1000. The max avoids dividing by zero for a single slot.
  const float fit = (view_.rowWidth - 2.0f * view_.rowPadding - slotWidth) / std::max(slots - 1.0f, 1.0f);
  const float spacing = std::min(view_.slotSpacing, fit);
  const float middle = (slots - 1.0f) * 0.5f;
  for (std::size_t i = 0; i < count && i < view_.piecesPlaces.size(); ++i) {
    view_.piecesPlaces[i]->Transform().anchoredPosition = {(static_cast<float>(i) - middle) * spacing, 0.0f};
  }
  // The row's container hugs the shown slots.
  if (view_.piecesPlacesRoot) {
    view_.piecesPlacesRoot->Transform().sizeDelta.x = (slots - 1.0f) * spacing + slotWidth + 2.0f * view_.rowPadding;
  }
}

void ChestRewards::Vanish(std::size_t slot) {
  // Surplus pieces beyond the slots reach this through their coin callback and have nothing to
  // hide.
  if (slot >= _pieces.size()) return;
  Piece* piece = _pieces[slot];
  piece->TurnRevealParticles(true);
  piece->TurnPuzzleImage(false);
  piece->TurnShineUnderPuzzle(false);
  engine::Node* node = piece->GetNode();
  engine::tween::Scale(node, 0.0f, kVanishSeconds)->SetEase(engine::Ease::InBack)->SetTarget(node);
}

const IPieceData* ChestRewards::FindShape(const std::string& id) const {
  IDataManager* data = Registry() ? Registry()->DataManager() : nullptr;
  if (!data) return nullptr;
  for (const IPieceData* shape : data->AllPiecesData())
    if (shape && shape->Id() == id) return shape;
  engine::Log::Warning(std::string(kTag) + "No piece shape " + id + " in the catalogue; the piece flies plain");
  return nullptr;
}

engine::Vec2 ChestRewards::ChestPosition() const {
  return view_.startPiecesPosition ? view_.startPiecesPosition->Transform().WorldPosition() : engine::Vec2{};
}

engine::Task<> ChestRewards::FlyOut(const std::vector<ChestGridPiece>& rewards) {
  const std::size_t count = std::min({rewards.size(), _pieces.size(), view_.piecesPlaces.size()});
  for (std::size_t i = 0; i < count; ++i) _pieces[i]->TurnPuzzleImage(true);
  for (std::size_t i = 0; i < count; ++i) view_.piecesPlaces[i]->SetActive(true);
  // Must come before the moves are made, as each one aims at its slot's world position.
  LayoutSlots(count);
  const engine::Vec2 start = ChestPosition();
  std::vector<engine::Task<>> moves;
  for (std::size_t i = 0; i < count; ++i) {
    Piece* piece = _pieces[i];
    // Kept inactive while it is moved to the chest and given its shape, so the change is not seen.
    piece->GetNode()->SetActive(false);
    piece->GetNode()->Transform().SetWorldPosition(start);
    piece->TurnPuzzleImage(true);
    if (const IPieceData* shape = FindShape(rewards[i].gridPiece.piece.Id())) {
      piece->Init(*shape, rewards[i].gridPiece.piece.Rarity());
    }
    piece->GetNode()->SetActive(true);
    moves.push_back(MovePieceToSlot(i));
  }
  co_await engine::WhenAll(std::move(moves));
}

engine::Task<> ChestRewards::MovePieceToSlot(std::size_t slot) {
  Piece* piece = _pieces[slot];
  engine::Node* node = piece->GetNode();
  auto sequence = engine::tween::NewSequence();
  sequence->Append(engine::tween::Move(node, view_.piecesPlaces[slot]->Transform().WorldPosition(), kFlyOutSeconds));
  // Joined to the move, so the piece is full size after 0.4 s of the 1 s flight.
  sequence->Join(engine::tween::Scale(node, 1.0f, kFlyOutScaleSeconds));
  sequence->SetTarget(node);
  co_await engine::AwaitCompletion(sequence, DestroyToken());
  piece->TurnShineUnderPuzzle(true);
  co_await engine::Delay(kShineMillis, DestroyToken());
}

engine::Task<> ChestRewards::Deliver(const std::vector<ChestGridPiece>& rewards, const std::string& chestId) {
  // The payment made when this chest opened; payments of displays that never ran are dropped.
  Payment payment;
  const auto paid = std::find_if(paid_.begin(), paid_.end(), [&](const Payment& entry) {
    // The size check also makes indexing slotCoins by reward safe below.
    return entry.chestId == chestId && entry.slotCoins.size() == rewards.size();
  });
  if (paid != paid_.end()) {
    payment = std::move(*paid);
    // Drops the match and everything before it: with A, B and C queued, showing B leaves only C.
    paid_.erase(paid_.begin(), paid + 1);
  } else {
    payment = {chestId, NextTransactionId(), {}};
  }
  const bool prepaid = payment.slotCoins.size() == rewards.size();
  ICurrencyManager* currency = Registry() ? Registry()->CurrencyManager() : nullptr;
  const std::size_t count = std::min({rewards.size(), _pieces.size(), view_.piecesPlaces.size()});
  std::vector<engine::Task<>> flights;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const ChestGridPiece& reward = rewards[i];
    if (!IsSurplus(reward)) {
      if (i < count) {
        flights.push_back(FlyToBoard(i, reward.gridPiece.gridPosition));
      } else if (_jigsawPuzzlePanel) {
        // No flying piece exists for this index, so its board position is uncovered directly.
        flights.push_back(_jigsawPuzzlePanel->RevelPieceAnimation(reward.gridPiece.gridPosition));
      }
      continue;
    }
    const int coins = prepaid ? payment.slotCoins[i] : CoinsForRarity(reward.gridPiece.piece.Rarity());
    if (!currency || coins <= 0) continue;
    const engine::Vec2 from = i < count ? view_.piecesPlaces[i]->Transform().WorldPosition() : ChestPosition();
    std::weak_ptr<engine::Node> alive = GetNode()->Weak();
    // The coin animation may call back after this screen is gone, so the node is checked before
    // this is used.
    auto onBefore = [this, alive, i] {
      if (!alive.expired()) Vanish(i);
    };
    if (prepaid) {
      // These coins were added at the opening; adding them here again would pay twice.
      currency->InvokeCurrencyAnimation(from, coins, onBefore, {}, true);
    } else {
      const int start = currency->BasicCurrency();
      currency->AddCurrencyWithAnimation(coins, from, onBefore, {});
      currency->SendSingleReceiveAnalytics(payment.transactionId, start, chestId);
    }
  }
  // Waits for the board pieces only; coin flights continue through their own callbacks.
  co_await engine::WhenAll(std::move(flights));
  // Every piece is on its way: the row goes (a surplus piece stays until its coins fly).
  if (view_.piecesPlacesRoot) view_.piecesPlacesRoot->SetActive(false);
}

engine::Task<> ChestRewards::FlyToBoard(std::size_t slot, int boardPosition) {
  Piece* piece = _pieces[slot];
  piece->TurnTailParticles(true);
  piece->TurnShineUnderPuzzle(false);
  if (!_jigsawPuzzlePanel) {
    engine::Log::Warning(std::string(kTag) + "No board to land a piece on; it vanishes in its slot");
  } else {
    engine::Node* node = piece->GetNode();
    const engine::Vec2 target = _jigsawPuzzlePanel->GetPieceTransformPosition(boardPosition);
    auto flight = engine::tween::Move(node, target, kBoardFlightSeconds);
    flight->SetTarget(node);
    co_await engine::AwaitCompletion(flight, DestroyToken());
  }
  // The flying piece shrinks away as the board starts its reveal, and the tail is switched off
  // only after that reveal.
  Vanish(slot);
  if (_jigsawPuzzlePanel) co_await _jigsawPuzzlePanel->RevelPieceAnimation(boardPosition);
  piece->TurnTailParticles(false);
}

}  // namespace game
