/*
 * Turns the visible scene into one Screen value. ReadScreen first walks the tree once to gather
 * the nodes it knows by name, and the Read functions look up buttons, popups and numbers in that
 * result. The tutorial hand, grid cells and chest queues are found by component instead, straight
 * from the scene. The open tab is settled before the storage or puzzle details are read, because
 * each set is read only on its own tab. Whatever is not found keeps the default from Screen, so a
 * missing thing and an unread one look the same to the caller.
 */
#include "game/autoplay/ScreenReader.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/scripting/SceneQuery.h"
#include "game/missions/MissionHighlight.h"
#include "game/puzzle/ChestQueue.h"
#include "game/puzzle/ChestQueueElement.h"
#include "game/storage/StorageGridCell.h"
#include "game/storage/StorageGridItem.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/InputBlocker.h"

namespace game::autoplay {
namespace {

// Order is priority here: the first name found visible fills the popup fields and the rest are not
// looked at. A name added here must also go into kReadNames, or the walk does not collect it and
// the lookup comes back empty.
constexpr const char* kPopups[] = {"NoCurrencyPopup", "NoGridSpacePopup", "NoAdsPopup",  "NoChestsPopup",
                                   "ComingSoonPopup", "CongratulationsPopup", "SlotInfoPopup"};
// Looked up only when nothing in kPopups is visible. These offer no advert button, and only
// CloseButton is tried for closing them.
constexpr const char* kItemPopups[] = {"CoinItemPopup", "ChestsItemPopup"};
constexpr const char* kAdverts[] = {"HouseRewardedVideo", "HouseInterstitial"};
// Every node the bot looks for.
const std::set<std::string, std::less<>> kReadNames = {
    "NoCurrencyPopup", "NoGridSpacePopup", "NoAdsPopup", "NoChestsPopup", "ComingSoonPopup", "CongratulationsPopup",
    "SlotInfoPopup", "CoinItemPopup", "ChestsItemPopup", "HouseRewardedVideo", "HouseInterstitial",
    "SelfExclusionPopup", "AcceptButton", "PlayButton", "Steps", "ContinueButton", "WatchAdButton", "CloseButton",
    "FinishPartPanel", "GameWindow", "StoragePanel", "JigsawPuzzlePanel", "PictureCollectionPanel", "TabButton",
    "HoldButton", "StopButton", "BasicCurrency", "SpinCost", "TimerText", "OpenButton", "OkButton"};
// An item this close to its cell's centre rests on it.
constexpr float kRestingSlack = 2.0f;

// One walk over the scene per look: the visible nodes the bot reads, by node name, in draw
// order (a parent before its children).
class VisibleNodes {
 public:
  explicit VisibleNodes(const engine::Scene& scene) { Walk(*scene.Root()); }

  // An index outside the collected nodes gives null rather than an error. With three TabButton
  // nodes visible, index 2 is the last one drawn and index 3 gives null.
  const engine::Node* First(std::string_view name, int index = 0) const {
    const auto found = byName_.find(name);
    if (found == byName_.end() || index < 0 || static_cast<std::size_t>(index) >= found->second.size()) return nullptr;
    return found->second[static_cast<std::size_t>(index)];
  }
  std::optional<engine::Vec2> Centre(std::string_view name, int index = 0) const {
    return CentreOf(First(name, index));
  }
  // The first of them inside `parent`.
  std::optional<engine::Vec2> CentreIn(const engine::Node& parent, std::string_view name) const {
    const auto found = byName_.find(name);
    if (found == byName_.end()) return std::nullopt;
    // Several open windows can each have a CloseButton, so the name alone is not enough: the
    // subtree test keeps a tap meant for one popup from landing on another.
    for (const engine::Node* node : found->second)
      if (node->IsInSubtreeOf(&parent)) return CentreOf(node);
    return std::nullopt;
  }

 private:
  // Accepts null so that the result of First can be passed on unchecked. A node without a visible
  // rectangle also gives no point, so a point always has something on screen under it.
  static std::optional<engine::Vec2> CentreOf(const engine::Node* node) {
    if (!node) return std::nullopt;
    const auto rect = engine::VisibleRect(*node);
    return rect ? std::optional(rect->Center()) : std::nullopt;
  }
  void Walk(const engine::Node& node) {
    // An inactive or destroyed node hides its whole subtree, so the walk stops there. A node that
    // merely fails the name or visibility test below is left out, but its children are still
    // visited.
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    if (kReadNames.contains(node.Name()) && engine::IsVisible(node)) byName_[node.Name()].push_back(&node);
    for (const engine::Node* child : node.Children()) Walk(*child);
  }

  // The pointers are borrowed from the scene and hold only while the tree stays unchanged.
  // ReadScreen keeps this object for a single call and copies points and values out of it.
  std::map<std::string, std::vector<const engine::Node*>, std::less<>> byName_;
};

// The first whole number in a text ("120/100" -> 120); -1 when there is none.
int LeadingNumber(const std::string& text) {
  // A minus sign is skipped like any other non-digit, which leaves -1 free to mean that no number
  // was found.
  std::size_t start = 0;
  while (start < text.size() && (text[start] < '0' || text[start] > '9')) ++start;
  if (start == text.size()) return -1;
  return std::atoi(text.c_str() + start);
}

// A node that is not visible, one without a Text component and a text without digits all give -1,
// the same value that Screen starts with.
int NumberShownBy(const VisibleNodes& visible, const char* name) {
  const engine::Node* node = visible.First(name);
  const engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
  return text ? LeadingNumber(text->text) : -1;
}

void ReadTutorial(const engine::Scene& scene, const VisibleNodes& visible, Screen& screen) {
  for (const HelpingHand* hand : scene.Root()->GetComponentsInChildren<HelpingHand>()) {
    if (!hand->IsAnimating() || !hand->GetNode()->ActiveInHierarchy()) continue;
    const HelpingHand::View& view = hand->GetView();
    // If more than one hand is animating, the last one visited sets the gesture. A point is
    // overwritten only where that hand's view has one, so the others keep their earlier value.
    screen.hand = hand->PlayingGesture();
    // The hand is placed by its points' positions (the points are where it presses).
    if (view.movePoint) screen.handPoint = view.movePoint->Transform().WorldPosition();
    if (view.startMovePoint) screen.handFrom = view.startMovePoint->Transform().WorldPosition();
    if (view.endMovePoint) screen.handTo = view.endMovePoint->Transform().WorldPosition();
  }
  // One visible child is enough. The Steps node must itself be visible to be found, but that alone
  // does not count as a step being shown.
  if (const engine::Node* steps = visible.First("Steps")) {
    for (const engine::Node* step : steps->Children()) screen.tutorialStepShown |= engine::IsVisible(*step);
  }
  screen.continueButton = visible.Centre("ContinueButton");
  const TutorialManager* tutorial = scene.Root()->GetComponentInChildren<TutorialManager>(true);
  screen.tutorialCompleted = tutorial && tutorial->IsBaseTutorialCompleted();
}

void ReadPopups(const VisibleNodes& visible, Screen& screen) {
  for (const char* name : kPopups) {
    if (const engine::Node* popup = visible.First(name)) {
      screen.popup = name;
      screen.watchAdvert = visible.CentreIn(*popup, "WatchAdButton");
      screen.popupClose = visible.CentreIn(*popup, "CloseButton");
      // A popup without a visible CloseButton is closed through its OkButton, so the caller needs
      // only one field for both kinds.
      if (!screen.popupClose) screen.popupClose = visible.CentreIn(*popup, "OkButton");
      return;
    }
  }
  for (const char* name : kItemPopups) {
    if (const engine::Node* popup = visible.First(name)) {
      screen.popup = name;
      screen.popupClose = visible.CentreIn(*popup, "CloseButton");
      return;
    }
  }
}

void ReadStorage(const engine::Scene& scene, const VisibleNodes& visible, Screen& screen) {
  for (const StorageGridCell* cell : scene.Root()->GetComponentsInChildren<StorageGridCell>()) {
    const auto rect = engine::VisibleRect(*cell->GetNode());
    // Cells without a visible rectangle are left out, so a position in screen.cells is not a cell
    // number; use the stored index for that.
    if (!rect) continue;
    CellOnScreen shown;
    shown.index = cell->CellIndex();
    shown.point = rect->Center();
    shown.lock = cell->LockLevel();
    if (const StorageGridItem* item = cell->CurrentItem()) {
      shown.item = item->State();
      const engine::Vec2 at = item->GetNode()->Transform().WorldCenter();
      const engine::Vec2 home = cell->GetNode()->Transform().WorldCenter();
      // The slack applies to each axis separately: an item 1.5 off in x and 1.5 in y is at rest,
      // while one 3 off in x alone counts as away.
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
  // Adds the visible items that no listed cell accounts for: with 5 items visible and 4 cells
  // holding one, 1 is added to those counted above. The test keeps the count from being lowered
  // when a cell's item is not itself visible.
  if (shownItems > inCells) screen.itemsAway += shownItems - inCells;
  screen.spin = visible.Centre("HoldButton");
  screen.stopAutoSpin = visible.Centre("StopButton");
  screen.coins = NumberShownBy(visible, "BasicCurrency");
  screen.spinCost = NumberShownBy(visible, "SpinCost");
  // The timer being visible is the whole signal; its text is not read.
  screen.refillComing = visible.First("TimerText") != nullptr;
}

void ReadChestQueue(const engine::Scene& scene, const VisibleNodes& visible, Screen& screen) {
  screen.openChest = visible.Centre("OpenButton");
  for (const ChestQueue* queue : scene.Root()->GetComponentsInChildren<ChestQueue>()) {
    const ChestQueueElement* centred = queue->SelectedItem();
    const MissionHighlight* frame = centred ? centred->GetView().missionHighlight : nullptr;
    // Any one queue is enough to set the flag, and a later queue does not clear it. The chest must
    // be visible as well as framed.
    if (frame && engine::IsVisible(*centred->GetNode()) && frame->IsShown()) screen.openChestHighlighted = true;
  }
}

}  // namespace

Screen ReadScreen(const engine::Scene& scene) {
  const VisibleNodes visible(scene);
  Screen screen;
  for (const char* name : kAdverts) {
    if (const engine::Node* advert = visible.First(name)) {
      screen.advertShowing = true;
      // Should both adverts be visible, the later name in kAdverts decides the close point, even
      // if that leaves it empty.
      screen.advertClose = visible.CentreIn(*advert, "CloseButton");
    }
  }
  screen.selfExcluded = visible.First("SelfExclusionPopup") != nullptr;
  screen.accept = visible.Centre("AcceptButton");
  screen.play = visible.Centre("PlayButton");
  ReadTutorial(scene, visible, screen);
  ReadPopups(visible, screen);
  // Read from a shared instance, not from the scene passed in.
  screen.inputBlocked = InputBlocker::Instance().IsBlocked();
  screen.finishingPart = visible.First("FinishPartPanel") != nullptr;
  // Without a visible GameWindow the tab stays None and InGame() is false, even if a panel node is
  // visible. The same holds when the window shows none of the three panels.
  if (visible.First("GameWindow")) {
    if (visible.First("StoragePanel")) {
      screen.tab = Tab::Storage;
    } else if (visible.First("JigsawPuzzlePanel")) {
      screen.tab = Tab::Puzzle;
    } else if (visible.First("PictureCollectionPanel")) {
      screen.tab = Tab::Collection;
    }
    // Buttons are numbered in draw order among the visible ones; with fewer than three visible,
    // the last entries stay empty.
    for (int i = 0; i < 3; ++i) screen.tabButtons[i] = visible.Centre("TabButton", i);
  }
  // On other tabs the cells stay empty and the coins and spin cost stay -1, which means not read
  // rather than none left.
  if (screen.tab == Tab::Storage) ReadStorage(scene, visible, screen);
  if (screen.tab == Tab::Puzzle) ReadChestQueue(scene, visible, screen);
  return screen;
}

}  // namespace game::autoplay
