// One simulated player's game: the real boot and managers on a manual frame loop of their own,
// headless and offline, with the remote documents given (activated as if fetched), a simulated ad
// network that always fills, analytics dropped and saving switched off once the boot has loaded
// the (fresh) save. The player's consent is taken as given, so nothing waits in the analytics
// queue.
//
// Calendar time follows the frame clock. Pass(seconds) moves it in one jump per refill moment
// instead of frame by frame, so that long waits cost a few frames. The registry and the current
// scheduler are process-wide: one HeadlessGame at a time per process.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/NetworkReachability.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSource.h"
#include "game/core/ManagerHandler.h"
#include "game/simulation/NullAnalyticsService.h"
#include "game/simulation/SimulatedAdNetwork.h"
#include "sdk/remote_config/FakeRemoteConfigService.h"
#include "sdk/services/CloudServices.h"

namespace game {
class CurrencyManager;
class DataManager;
class GameFlowMonoManager;
class InGameDataSo;
class RemoteRecordCache;
class InitManager;
class NotificationsManager;
class PopupManager;
class TutorialManager;
class UiController;
}  // namespace game

namespace game::simulation {

// What earlier games of the process read already, for a game to share (both optional): the
// content folder's catalogue and the remote documents' records.
struct ReadAlready {
  std::shared_ptr<const InGameDataSo> catalogue;
  RemoteRecordCache* remoteRecords = nullptr;
};

class HeadlessGame {
 public:
  // Remote documents by key ("basic", "chests_odds", …); keys left out take their built-in default.
  using RemoteDocuments = std::map<std::string, std::string>;

  // `dataFolder` must not hold a save; it is removed again when the game goes (the boot may
  // leave a device id file there on machines without a machine id). With `saving` the game keeps
  // saving as a player's does, and a save already in the folder is the one the boot loads.
  HeadlessGame(const std::filesystem::path& contentFolder, const RemoteDocuments& documents,
               std::filesystem::path dataFolder, bool saving = false, ReadAlready readAlready = {});
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Runs the boot to the loaded game; false (with an error line) when it does not get there.
  bool Boot();

  ManagerHandler& Managers() const { return *managers_; }
  CurrencyManager& Currency() const;

  // Simulated seconds since the boot finished.
  double ElapsedSeconds() const;
  // Moves time on by `seconds`, stopping exactly at every refill moment on the way, then runs a
  // frame (advert answers and other posted work arrive there).
  void Pass(double seconds);
  // Moves time to the next refill moment and pays it; returns the seconds waited (0 and nothing
  // happens when no refill is pending).
  double WaitForNextRefill();

 private:
  void JumpTo(engine::UtcTime moment);

  engine::ManualClock clock_;
  engine::Scheduler scheduler_{clock_};
  engine::ManualTimeSource time_{engine::ManualTimeSource::FromUnixSeconds(1'767'225'600), &clock_};
  std::filesystem::path dataFolder_;
  bool saving_ = false;

  std::unique_ptr<UiController> ui_;
  std::unique_ptr<DataManager> dataManager_;
  std::unique_ptr<PopupManager> popups_;
  std::unique_ptr<GameFlowMonoManager> gameFlow_;
  std::unique_ptr<TutorialManager> tutorial_;
  std::unique_ptr<NotificationsManager> notifications_;
  NullAnalyticsService analytics_;
  sdk::LocalCloudServices cloud_{&scheduler_};
  sdk::FakeRemoteConfigService remoteConfig_;
  engine::FixedNetworkReachability reachability_{true};
  SimulatedAdNetwork ads_{scheduler_};
  std::unique_ptr<InitManager> boot_;
  ManagerHandler* managers_ = nullptr;
  engine::UtcTime startTime_{};
};

}  // namespace game::simulation
