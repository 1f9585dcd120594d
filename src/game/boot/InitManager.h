// The boot component. When it is created (Awake) it runs the boot sequence once, as a
// fire-and-forget routine on the main thread bound to its node's lifetime: it creates and wires
// every plain manager in a fixed order, builds the ManagerHandler registry, awaits the sixteen
// loads while the loading bar advances in sixteenths, checks self-exclusion after a 100 ms delay
// and then resolves the late dependencies and opens the game, sending the loading analytics
// throughout. Boot(ct) is the routine itself; tests run it without a scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/ManagerHandler.h"
#include "game/boot/BootEnvironment.h"

namespace game {

class AdsManager;
class AudioManager;
class CurrencyManager;
class DataManager;
class GameFlowMonoManager;
class ItemManager;
class JigsawPuzzleManager;
class MissionManager;
class NotificationsManager;
class PictureCollectionManager;
class PopupManager;
class PrivacyPolicyManager;
class SaveManager;
class SelfExclusionManager;
class ServicesManager;
class SlotManager;
class StorageManager;
class TutorialManager;
class UiController;

// The scene components the boot is given (it never creates them). All six must be present.
struct InitManagerReferences {
  UiController* uiController = nullptr;
  DataManager* dataManager = nullptr;
  PopupManager* popupManager = nullptr;
  GameFlowMonoManager* gameFlowMonoManager = nullptr;
  TutorialManager* tutorialManager = nullptr;
  NotificationsManager* notificationsManager = nullptr;
};

// The plain managers the boot creates. They live for the whole process.
struct CreatedManagers {
  CreatedManagers();
  ~CreatedManagers();
  std::unique_ptr<ServicesManager> services;
  std::unique_ptr<SaveManager> save;
  std::unique_ptr<AdsManager> ads;
  std::unique_ptr<PrivacyPolicyManager> privacyPolicy;
  std::unique_ptr<CurrencyManager> currency;
  std::unique_ptr<PictureCollectionManager> pictureCollection;
  std::unique_ptr<StorageManager> storage;
  std::unique_ptr<JigsawPuzzleManager> jigsawPuzzle;
  std::unique_ptr<ItemManager> item;
  std::unique_ptr<SlotManager> slot;
  std::unique_ptr<MissionManager> mission;
  std::unique_ptr<AudioManager> audio;
  std::unique_ptr<SelfExclusionManager> selfExclusion;
  std::unique_ptr<ManagerHandler> managerHandler;
};

class InitManager final : public engine::Component {
 public:
  static constexpr int kLoadCount = 16;
  static constexpr std::int64_t kSelfExclusionDelayMillis = 100;
  // What the loading screen says when the game's data cannot be read.
  static constexpr const char* kDataUnreadableMessage =
      "The game's data could not be read, so Starspin cannot start.\nReinstalling the game should repair it.";

  InitManager(InitManagerReferences references, BootEnvironment environment);
  ~InitManager() override;

  // Starts the boot, bound to this node's destruction.
  void Awake() override;

  // The boot sequence. Ends early (OperationCanceled) when `ct` is cancelled, at the next awaited
  // load or at the delay; ends at once, with an error line, when a reference is missing or the
  // catalogue cannot be loaded.
  engine::Task<> Boot(engine::CancellationToken ct);

  // What the boot created (empty until it has run that far).
  const std::shared_ptr<CreatedManagers>& Managers() const { return managers_; }
  ManagerHandler* GetManagerHandler() const { return _managerHandler; }
  bool IsFinished() const { return finished_; }

 private:
  struct LoadEntry {
    IManager* manager;
    const char* typeName;
  };
  bool HasAllReferences() const;
  void CreateAndWire(CreatedManagers& managers);
  std::vector<LoadEntry> LoadOrder(CreatedManagers& managers);
  void SendLoadingStep(CreatedManagers& managers, int stepNumber, const std::string& stepName);
  void OpenGame(CreatedManagers& managers);
  double SecondsSince(std::int64_t localMicros) const;

  InitManagerReferences refs_;
  BootEnvironment environment_;
  std::shared_ptr<CreatedManagers> managers_;
  ManagerHandler* _managerHandler = nullptr;
  std::int64_t startLoadingTime_ = 0;
  std::int64_t stepTime_ = 0;
  bool finished_ = false;
};

}  // namespace game
