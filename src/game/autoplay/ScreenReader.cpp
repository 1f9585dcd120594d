#include "game/autoplay/ScreenReader.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/scripting/SceneQuery.h"
#include "game/missions/MissionHighlight.h"
#include "game/storage/StorageGridCell.h"
#include "game/storage/StorageGridItem.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/InputBlocker.h"

namespace game::autoplay {
namespace {

constexpr const char* kPopups[] = {"NoCurrencyPopup", "NoGridSpacePopup", "NoAdsPopup",  "NoChestsPopup",
                                   "ComingSoonPopup", "CongratulationsPopup", "SlotInfoPopup"};
constexpr const char* kItemPopups[] = {"CoinItemPopup", "ChestsItemPopup"};
constexpr const char* kAdverts[] = {"HouseRewardedVideo", "HouseInterstitial"};
// An item this close to its cell's centre rests on it.
constexpr float kRestingSlack = 2.0f;

std::optional<engine::Vec2> Centre(const engine::Scene& scene, const char* name) {
  return engine::VisibleCentre(scene, name);
}

// The first visible node named `name` inside `parent`.
std::optional<engine::Vec2> CentreIn(const engine::Scene& scene, const engine::Node& parent, const char* name) {
  for (const engine::Node* node : engine::FindVisible(scene, name)) {
    if (!node->IsInSubtreeOf(&parent)) continue;
    if (const auto rect = engine::VisibleRect(*node)) return rect->Center();
  }
  return std::nullopt;
}

const engine::Node* FirstVisible(const engine::Scene& scene, const char* name) {
  return engine::FindVisible(scene, name, 0);
}

// The first whole number in a text ("120/100" -> 120); -1 when there is none.
int LeadingNumber(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size() && (text[start] < '0' || text[start] > '9')) ++start;
  if (start == text.size()) return -1;
  return std::atoi(text.c_str() + start);
}

int NumberShownBy(const engine::Scene& scene, const char* name) {
  const engine::Node* node = FirstVisible(scene, name);
  const engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
  return text ? LeadingNumber(text->text) : -1;
}

void ReadTutorial(const engine::Scene& scene, Screen& screen) {
  for (const HelpingHand* hand : scene.Root()->GetComponentsInChildren<HelpingHand>()) {
    if (!hand->IsAnimating() || !hand->GetNode()->ActiveInHierarchy()) continue;
    const HelpingHand::View& view = hand->GetView();
    screen.hand = hand->PlayingGesture();
    // The hand is placed by its points' positions (the points are where it presses).
    if (view.movePoint) screen.handPoint = view.movePoint->Transform().WorldPosition();
    if (view.startMovePoint) screen.handFrom = view.startMovePoint->Transform().WorldPosition();
    if (view.endMovePoint) screen.handTo = view.endMovePoint->Transform().WorldPosition();
  }
  if (const engine::Node* steps = FirstVisible(scene, "Steps")) {
    for (const engine::Node* step : steps->Children()) screen.tutorialStepShown |= engine::IsVisible(*step);
  }
  screen.continueButton = Centre(scene, "ContinueButton");
  const TutorialManager* tutorial = scene.Root()->GetComponentInChildren<TutorialManager>(true);
  screen.tutorialCompleted = tutorial && tutorial->IsBaseTutorialCompleted();
}

void ReadPopups(const engine::Scene& scene, Screen& screen) {
  for (const char* name : kPopups) {
    if (const engine::Node* popup = FirstVisible(scene, name)) {
      screen.popup = name;
      screen.watchAdvert = CentreIn(scene, *popup, "WatchAdButton");
      screen.popupClose = CentreIn(scene, *popup, "CloseButton");
      return;
    }
  }
  for (const char* name : kItemPopups) {
    if (const engine::Node* popup = FirstVisible(scene, name)) {
      screen.popup = name;
      screen.popupClose = CentreIn(scene, *popup, "CloseButton");
      return;
    }
  }
}

void ReadStorage(const engine::Scene& scene, Screen& screen) {
  for (const StorageGridCell* cell : scene.Root()->GetComponentsInChildren<StorageGridCell>()) {
    const auto rect = engine::VisibleRect(*cell->GetNode());
    if (!rect) continue;
    CellOnScreen shown;
    shown.index = cell->CellIndex();
    shown.point = rect->Center();
    shown.lock = cell->LockLevel();
    if (const StorageGridItem* item = cell->CurrentItem()) {
      shown.item = item->State();
      const engine::Vec2 at = item->GetNode()->Transform().WorldCenter();
      const engine::Vec2 home = cell->GetNode()->Transform().WorldCenter();
      if (std::abs(at.x - home.x) > kRestingSlack || std::abs(at.y - home.y) > kRestingSlack) {
        screen.itemsAway += 1;
      }
      const MissionHighlight* frame = item->GetView().missionHighlight;
      shown.highlighted = frame && frame->IsShown();
    }
    screen.cells.push_back(shown);
  }
  // Items on their way to a cell (from the reels, or back from a drop) belong to no cell yet.
  int inCells = 0;
  for (const CellOnScreen& cell : screen.cells) inCells += cell.item ? 1 : 0;
  int shownItems = 0;
  for (const StorageGridItem* item : scene.Root()->GetComponentsInChildren<StorageGridItem>())
    shownItems += engine::IsVisible(*item->GetNode()) ? 1 : 0;
  if (shownItems > inCells) screen.itemsAway += shownItems - inCells;
  screen.spin = Centre(scene, "HoldButton");
  screen.stopAutoSpin = Centre(scene, "StopButton");
  screen.coins = NumberShownBy(scene, "BasicCurrency");
  screen.spinCost = NumberShownBy(scene, "SpinCost");
  screen.refillComing = FirstVisible(scene, "TimerText") != nullptr;
}

}  // namespace

Screen ReadScreen(const engine::Scene& scene) {
  Screen screen;
  for (const char* name : kAdverts) {
    if (const engine::Node* advert = FirstVisible(scene, name)) {
      screen.advertShowing = true;
      screen.advertClose = CentreIn(scene, *advert, "CloseButton");
    }
  }
  screen.selfExcluded = FirstVisible(scene, "SelfExclusionPopup") != nullptr;
  screen.accept = Centre(scene, "AcceptButton");
  screen.play = Centre(scene, "PlayButton");
  ReadTutorial(scene, screen);
  ReadPopups(scene, screen);
  screen.inputBlocked = InputBlocker::Instance().IsBlocked();
  screen.finishingPart = FirstVisible(scene, "FinishPartPanel") != nullptr;
  if (FirstVisible(scene, "GameWindow")) {
    if (FirstVisible(scene, "StoragePanel")) {
      screen.tab = Tab::Storage;
    } else if (FirstVisible(scene, "JigsawPuzzlePanel")) {
      screen.tab = Tab::Puzzle;
    } else if (FirstVisible(scene, "PictureCollectionPanel")) {
      screen.tab = Tab::Collection;
    }
    for (int i = 0; i < 3; ++i) screen.tabButtons[i] = engine::VisibleCentre(scene, "TabButton", i);
  }
  if (screen.tab == Tab::Storage) ReadStorage(scene, screen);
  if (screen.tab == Tab::Puzzle) screen.openChest = Centre(scene, "OpenButton");
  return screen;
}

}  // namespace game::autoplay
