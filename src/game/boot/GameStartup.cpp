/*
 * Starts a game session and holds everything it needs until it ends. StartGame checks the required
 * parts of the context and creates a RunningGame, which owns the service objects, builds the scene
 * under a node named Game and adds the managers to it. It then passes pointers to its own services
 * to InitManager, the last component added. Teardown goes the other way: the pause listener is
 * removed first, then the nodes, then the services they point to.
 */
#include "game/boot/GameStartup.h"

#include "engine/platform/Log.h"
#include "game/core/DataManager.h"
#include "game/core/GameFlowMonoManager.h"
#include "game/boot/GameScene.h"
#include "game/boot/InitManager.h"
#include "game/notifications/NotificationsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/PopupManager.h"
#include "game/shell/UiController.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "sdk/ads/SceneAdPresenter.h"
#include "sdk/analytics/JsonLinesAnalyticsService.h"
#include "sdk/notifications/LocalNotificationService.h"
#include "sdk/remote_config/CurlRemoteConfigService.h"
#include "sdk/remote_config/RemoteConfigUrl.h"
#include "sdk/services/CloudServices.h"
#include "sdk/services/CrashReporter.h"

namespace game {
namespace {

sdk::RemoteConfigSettings RemoteConfigSettingsFor(const GameContext& context) {
  sdk::RemoteConfigSettings settings;
  settings.url = sdk::ResolveRemoteConfigUrl(context.remoteConfigUrl);
  return settings;
}

// The nodes keep pointers to this object's members, so it must stay at one address for as long as
// they live; it is handed out by unique_ptr and not moved.
class RunningGame final : public GameSession {
 public:
  // Members are set up in the order they are declared below, not in the order of this list. The
  // time source and scheduler are dereferenced here without a check, which relies on StartGame
  // having refused null ones.
  explicit RunningGame(const GameContext& context)
      : scene_(context.scene),
        lifecycle_(context.lifecycle),
        analytics_(context.dataFolder, *context.time),
        cloud_(context.scheduler),
        crashReporter_(context.dataFolder, *context.time),
        remoteConfig_(context.dataFolder, *context.time, RemoteConfigSettingsFor(context), context.scheduler),
        adPresenter_(*context.scene),
        ads_(sdk::ResolveAdNetworkSettings(context.adsSettings), &adPresenter_, context.scheduler),
        notifications_(context.dataFolder, *context.time, *context.scheduler, desktopNotifier_,
                       sdk::ResolveNotificationSettings(context.notificationSettings)) {
    // Comes before any node is built, so the handler is already in place for the rest of the
    // constructor.
    crashReporter_.InstallTerminateHandler();
    // A reachability source given by the context wins; otherwise the session's own member is used,
    // which lives as long as the session.
    engine::INetworkReachability* reachability = context.reachability ? context.reachability : &systemReachability_;

    engine::Node* root = context.scene->Root()->AddChild("Game");
    root->Transform().Stretch();
    // Held weakly because the scene owns the node and may go before this session; the destructor
    // uses it to tell whether there is still anything to remove.
    gameRoot_ = root->Weak();
    const GameScene scene = BuildGameScene(*root);
    InitManagerReferences refs;
    refs.uiController = scene.uiController;
    refs.dataManager = root->AddChild("DataManager")->AddComponent<DataManager>(context.contentFolder);
    refs.popupManager = scene.popupManager;
    refs.gameFlowMonoManager = root->AddChild("GameFlowMonoManager")->AddComponent<GameFlowMonoManager>();
    refs.tutorialManager = root->AddChild("TutorialManager")->AddComponent<TutorialManager>();
    refs.tutorialManager->SetTutorialUi(scene.tutorialUi);
    refs.notificationsManager =
        root->AddChild("NotificationsManager")->AddComponent<NotificationsManager>(&notifications_, context.time);
    refs_ = refs;
    // The lifecycle is optional; without one, no pause events reach the managers from here.
    if (lifecycle_) {
      GameFlowMonoManager* gameFlow = refs.gameFlowMonoManager;
      NotificationsManager* notifications = refs.notificationsManager;
      // The listener holds plain pointers to two components under the game root, so it has to be
      // removed before those nodes are destroyed. Game flow hears of a pause before notifications
      // do.
      pauseListener_ = lifecycle_->AddPauseListener([gameFlow, notifications](bool paused) {
        gameFlow->OnApplicationPause(paused);
        notifications->OnApplicationPause(paused);
      });
    }

    // Fields not set here, the browser launcher and the remote records, keep their defaults. The
    // service pointers lead to members of this object, except reachability when the context
    // supplies it.
    BootEnvironment environment;
    environment.scheduler = context.scheduler;
    environment.time = context.time;
    environment.dataFolder = context.dataFolder;
    environment.services.analytics = &analytics_;
    environment.services.cloud = &cloud_;
    environment.services.crashReporter = &crashReporter_;
    environment.services.remoteConfig = &remoteConfig_;
    environment.services.reachability = reachability;
    environment.services.ads = &ads_;
    environment.audio = context.audioDevice;
    // Added last, since it takes the finished references and environment.
    boot_ = root->AddChild("InitManager")->AddComponent<InitManager>(refs, environment);
  }

  // The game's nodes (and with the boot component the managers it made) go first: they talk to
  // the stand-ins below, which are about to go. A scene that is already gone took them with it.
  ~RunningGame() override {
    // Zero means no listener was added. This must come first, or a pause event could reach
    // managers that are already destroyed.
    if (lifecycle_ && pauseListener_) lifecycle_->RemovePauseListener(pauseListener_);
    // If the node is gone, the scene is not touched at all, as scene_ may no longer point to a
    // living scene.
    if (std::shared_ptr<engine::Node> root = gameRoot_.lock()) {
      root->Destroy();
      // Clears the destroyed nodes now, while the members they point to still exist, instead of
      // leaving that to a later flush by the scene.
      scene_->FlushDestroyed();
    }
  }

  InitManager& Boot() const override { return *boot_; }
  UiController& Ui() const override { return *refs_.uiController; }
  GameFlowMonoManager& GameFlow() const override { return *refs_.gameFlowMonoManager; }

 private:
  engine::Scene* scene_;
  std::weak_ptr<engine::Node> gameRoot_;
  engine::AppLifecycle* lifecycle_;
  int pauseListener_ = 0;
  // Declaration order matters from here on. The ad presenter stands before the ad network and the
  // desktop notifier before the notification service, so each is built before its user and
  // destroyed after it.
  engine::SystemNetworkReachability systemReachability_;
  sdk::JsonLinesAnalyticsService analytics_;
  sdk::LocalCloudServices cloud_;
  sdk::CrashReporter crashReporter_;
  sdk::CurlRemoteConfigService remoteConfig_;
  sdk::SceneAdPresenter adPresenter_;
  sdk::HouseAdNetwork ads_;
  sdk::NotifySendNotifier desktopNotifier_;
  sdk::LocalNotificationService notifications_;
  InitManagerReferences refs_;
  InitManager* boot_ = nullptr;
};

}  // namespace

std::unique_ptr<GameSession> StartGame(const GameContext& context) {
  // These three are dereferenced during construction, so a missing one is logged and gives null,
  // which the caller must check for.
  if (!context.scene || !context.scheduler || !context.time) {
    engine::Log::Error("[GameStartup] The game needs a scene, a scheduler and a time source; it does not start");
    return nullptr;
  }
  return std::make_unique<RunningGame>(context);
}

}  // namespace game
