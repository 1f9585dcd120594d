// The game's main screen (a scene component): three panels of which one is shown at a time, the
// tab bar that switches them, the top bar, the clouds and the collection background. It owns the
// animation queue the screens put their big animations in, and plays the sequence that carries a
// finished picture part into the collection. Other screens reach it through Instance(). A tab
// pressed during auto spin stops the spins, and the tab follows once the running spin is done.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/ui/PanelTabConnector.h"

namespace engine {
class Node;
}

namespace game {

class AnimationManager;
class Clouds;
class FinishPartPanel;
class IPictureCollectionManager;
class IPicturePartData;
class IPictureState;
class IStorageItemState;
class JigsawPuzzlePanel;
class MissionObject;
class PictureCollectionPanel;
class StoragePanel;
class TopBar;
struct EventArgs;

class GameWindow final : public engine::Component {
 public:
  // The scene references, handed over by the scene builder before Init.
  struct References {
    JigsawPuzzlePanel* jigsawPuzzlePanel = nullptr;
    StoragePanel* storagePanel = nullptr;
    PictureCollectionPanel* pictureCollectionPanel = nullptr;
    FinishPartPanel* finishPartPanel = nullptr;
    TopBar* topBar = nullptr;
    MissionObject* missionObject = nullptr;
    std::vector<PanelTabConnector> tabs;
    engine::Node* collectionBackground = nullptr;
    Clouds* clouds = nullptr;
  };

  static constexpr double kPanelFadeSeconds = 1.5;
  static constexpr std::int64_t kCongratulationDelayMillis = 200;

  GameWindow();
  ~GameWindow() override;

  // The one game window, set by Init (nullptr before, and after the window is destroyed).
  static GameWindow* Instance() { return instance_; }

  void SetReferences(References references);

  // Becomes Instance(), initialises the panels, the top bar, the clouds and the mission widget,
  // and wires the tabs (which leaves every panel hidden).
  void Init();
  // Follows finished picture parts and loads the puzzle and storage panels.
  void Loaded();
  // Asks for the banner, starts the collection, opens the storage panel, plays the play cue and
  // the music.
  void Play();

  // The three tab actions.
  void ShowStoragePanel();
  void ShowJigsawPuzzlePanel();
  void ShowCollectionPanel();
  // Opens the puzzle panel on one chest (the storage panel's open-chest action).
  void ShowJigsawPuzzlePanelOnItem(const IStorageItemState& itemState);
  // Shows one panel and selects its tab; the collection background shows only with the collection.
  void SetTabAndBackground(PanelType panelType);
  // Brings the cloud layer in (true) or takes it out (false).
  void ShowClouds(bool isShow);

  // The tab pressed during auto spin, waiting for the queue to finish (none when nothing waits).
  std::optional<PanelType> PendingTab() const { return pendingTab_; }

  JigsawPuzzlePanel* GetJigsawPuzzlePanel() const { return refs_.jigsawPuzzlePanel; }
  AnimationManager& GetAnimationManager() const { return *_animationManager; }
  const References& GetReferences() const { return refs_; }

  void OnDestroy() override;

 private:
  void PicturePartRevealed(const void* sender, const EventArgs& args);
  engine::Task<> PicturePartRevealedAnimation(const IPicturePartData* partData, IPictureState* pictureState);
  const PanelTabConnector* FindTab(PanelType panelType) const;
  // A tab pressed while input is blocked: during auto spin the spins stop and the tab is pressed
  // once the queue is done (true); otherwise the press is refused (false).
  bool TakeOverRefusedTab(PanelType panelType);
  // Asks the renderer to rasterise the node's sprites before it shows (engine::WarmRequests).
  static void WarmSprites(engine::Node* node);
  engine::Task<> PressPendingTabWhenInputFree(engine::CancellationToken ct);
  void Unsubscribe();

  inline static GameWindow* instance_ = nullptr;

  References refs_;
  IPictureCollectionManager* _pictureCollectionManager = nullptr;
  std::unique_ptr<AnimationManager> _animationManager;
  int partRevealedId_ = 0;
  int partPlayButtonId_ = 0;
  std::optional<PanelType> pendingTab_;
  int modalOpenedId_ = 0;
  bool pendingTabWaiting_ = false;
};

}  // namespace game
