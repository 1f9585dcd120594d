/*
 * Runs the start-up as one coroutine over an ordered set of managers. Awake launches Boot, which
 * checks its references, fills a shared CreatedManagers, loads the managers one after another and
 * ends by opening the game or keeping it closed for a self-excluded device. CreateAndWire passes
 * raw pointers between the managers, so its order follows their dependencies; links that point the
 * other way wait for OpenGame. stepTime_ and startLoadingTime_ carry the timing between steps.
 * finished_ turns true only after the self-exclusion check, so it stays false after a missing
 * reference, an unreadable catalogue or a cancellation.
 */
#include "game/boot/InitManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Awaitables.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticParameters.h"
#include "game/audio/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameFlowMonoManager.h"
#include "game/boot/ServicesManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/missions/MissionManager.h"
#include "game/notifications/NotificationsManager.h"
#include "game/pictures/PictureCollectionManager.h"
#include "game/privacy/PrivacyPolicyManager.h"
#include "game/privacy/SelfExclusionManager.h"
#include "game/puzzle/ItemManager.h"
#include "game/puzzle/JigsawPuzzleManager.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "game/slots/SlotManager.h"
#include "game/storage/StorageManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/PopupManager.h"
#include "game/shell/UiController.h"

namespace game {
namespace {

// The game's own privacy, terms and responsible-play pages, inside the content folder.
constexpr const char* kPagesFolder = "pages";

// A missing launcher or data manager leaves that member of the platform at its default. With a
// content folder of "content" the pages folder becomes "content/pages".
PrivacyPolicyManager::Platform PrivacyPlatform(const BootEnvironment& environment, const DataManager* data) {
  PrivacyPolicyManager::Platform platform;
  if (environment.urlLauncher) platform.launcher = environment.urlLauncher;
  if (data) platform.pagesFolder = data->ContentFolder() / kPagesFolder;
  return platform;
}

}  // namespace

CreatedManagers::CreatedManagers() = default;
// Defined here because the header only forward-declares the managers, and unique_ptr needs the
// complete type to delete one. Members go in reverse order of declaration: the ManagerHandler
// first and the services, whose remote configuration and analytics the others were given, last.
CreatedManagers::~CreatedManagers() = default;

// The references are plain pointers this component does not own; they must stay valid while the
// boot runs.
InitManager::InitManager(InitManagerReferences references, BootEnvironment environment)
    : refs_(references), environment_(std::move(environment)) {}

InitManager::~InitManager() = default;

void InitManager::Awake() { Boot(DestroyToken()).Forget(); }

// Covers what the boot uses later without a further test. Cloud services, advertising and audio
// are not required here: ServicesManager handles absent cloud services itself, and the other two
// are passed on as they are.
bool InitManager::HasAllReferences() const {
  return refs_.uiController && refs_.dataManager && refs_.popupManager && refs_.gameFlowMonoManager &&
         refs_.tutorialManager && refs_.notificationsManager && environment_.scheduler && environment_.time &&
         environment_.services.analytics && environment_.services.remoteConfig;
}

// Microseconds become seconds: from 2,000,000 to 2,350,000 gives 0.35.
double InitManager::SecondsSince(std::int64_t localMicros) const {
  return static_cast<double>(environment_.time->LocalNowMicros() - localMicros) / 1e6;
}

engine::Task<> InitManager::Boot(engine::CancellationToken ct) {
  if (!HasAllReferences()) {
    engine::Log::Error("[InitManager] The boot is missing a scene reference or a service; it does not start");
    co_return;
  }
  // 1–2
  startLoadingTime_ = environment_.time->LocalNowMicros();
  // Both clocks start together, so the "Init end" step measures the whole creation and wiring
  // phase.
  stepTime_ = startLoadingTime_;
  // The routine keeps the managers alive while it runs, even if this component goes first.
  std::shared_ptr<CreatedManagers> managers = std::make_shared<CreatedManagers>();
  // Published while still empty, so Managers() can show a partly filled set during the boot; test
  // the single pointers before use.
  managers_ = managers;

  // 3–21
  managers->services = std::make_unique<ServicesManager>(environment_);
  // Must come before CreateAndWire, which at once takes references to the remote configuration and
  // analytics managers created here.
  managers->services->Init();
  // A failure ends the boot before the other managers exist: managers_ then holds the services
  // alone and GetManagerHandler() stays null.
  if (!refs_.dataManager->Init()) {
    engine::Log::Error("[InitManager] The boot stops: the design-time catalogue is not available (" +
                       refs_.dataManager->LoadError() + ")");
    refs_.uiController->LoadingFailed(kDataUnreadableMessage);
    co_return;
  }
  CreateAndWire(*managers);

  // 22
  SendLoadingStep(*managers, -1, "Init end");

  // 23
  const std::vector<LoadEntry> loadTasks = LoadOrder(*managers);
  for (std::size_t i = 0; i < loadTasks.size(); ++i) {
    // Checked on both sides of the await. The token is bound to the node's destruction, so after a
    // load this component may be gone; throwing here keeps the lines below from touching its
    // members.
    ct.ThrowIfCancellationRequested();
    co_await loadTasks[i].manager->Load(ct);
    ct.ThrowIfCancellationRequested();
    // The bar counts finished loads from one while analytics counts from zero: after the first
    // load it shows 1 of 16 and the event carries step 0.
    refs_.uiController->LoadStep(static_cast<int>(i) + 1, static_cast<int>(loadTasks.size()));
    SendLoadingStep(*managers, static_cast<int>(i), loadTasks[i].typeName);
  }

  // 24
  co_await engine::Delay(kSelfExclusionDelayMillis, ct, environment_.scheduler);
  // The same guard as in the loop, since the node can also go during the delay.
  ct.ThrowIfCancellationRequested();

  // 25–26
  managers->selfExclusion = std::make_unique<SelfExclusionManager>(*environment_.time);
  // Runs after the load loop because it is given the remote configuration and the privacy policy
  // manager, which are both loaded there.
  managers->selfExclusion->UpdateUserBlock(&managers->services->RemoteConfigManager(),
                                           managers->privacyPolicy.get());
  // An excluded device counts as a finished boot, yet OpenGame is skipped: no late dependencies
  // are resolved, Loaded() is not called and no app-open event is sent.
  if (managers->selfExclusion->IsExcluded()) {
    engine::Log::Info("[InitManager] This device is self-excluded; the game stays closed");
    refs_.notificationsManager->BlockReminders();
    refs_.uiController->SelfExcluded(managers->selfExclusion->ExclusionEndDay());
    finished_ = true;
    co_return;
  }

  // 27
  OpenGame(*managers);
  finished_ = true;
}

// Each manager is created before its pointer is handed on. Moving an Init above the creation of a
// manager it receives would silently pass null, because get() on an empty unique_ptr returns null.
// The remote configuration exists here but has not been loaded yet, so values read during an Init
// would not come from that load.
void InitManager::CreateAndWire(CreatedManagers& m) {
  auto& remoteConfig = m.services->RemoteConfigManager();
  auto& analytics = m.services->AnalyticsManager();
  DataManager* data = refs_.dataManager;
  PopupManager* popups = refs_.popupManager;

  refs_.popupManager->Init();                                                                   // 5
  m.save = std::make_unique<SaveManager>(environment_.dataFolder, environment_.time);           // 6
  m.save->Init(&remoteConfig);
  refs_.gameFlowMonoManager->SetSaveManager(m.save.get());
  m.ads = std::make_unique<AdsManager>(AdsManagerServices{environment_.services.ads,           // 7
                                                         environment_.services.analytics, environment_.time,
                                                         environment_.scheduler});
  m.ads->Init(&remoteConfig, &analytics, m.save.get(), refs_.uiController, popups);
  m.privacyPolicy = std::make_unique<PrivacyPolicyManager>(environment_.dataFolder,                      // 8
                                                          PrivacyPlatform(environment_, refs_.dataManager));
  m.privacyPolicy->Init(&remoteConfig, &analytics, m.save.get(), m.ads.get());
  // Without a node, as when Boot is run directly, there is no scene to ask and the root is null.
  m.currency = std::make_unique<CurrencyManager>(environment_.time, environment_.scheduler,       // 9
                                                 GetNode() ? GetScene()->Root() : nullptr);
  m.currency->Init(m.save.get(), popups, &remoteConfig, &analytics);
  m.pictureCollection = std::make_unique<PictureCollectionManager>();                            // 10
  // Storage is created after this and needs the picture collection in its own Init, so the
  // collection gets storage only later, in OpenGame.
  m.pictureCollection->Init(data, m.save.get(), m.currency.get(), &remoteConfig);
  m.storage = std::make_unique<StorageManager>();                                                // 11
  m.storage->Init(data, m.save.get(), m.pictureCollection.get(), &remoteConfig, m.currency.get());
  m.jigsawPuzzle = std::make_unique<JigsawPuzzleManager>();                                      // 12
  m.jigsawPuzzle->Init(data, m.pictureCollection.get());
  m.item = std::make_unique<ItemManager>();                                                      // 13
  m.item->Init(m.jigsawPuzzle.get(), m.storage.get(), &remoteConfig, m.pictureCollection.get());
  m.slot = std::make_unique<SlotManager>();                                                      // 14
  m.slot->Init(&remoteConfig, m.storage.get(), data, m.pictureCollection.get(), m.currency.get(), popups);
  m.mission = std::make_unique<MissionManager>();                                                // 15
  m.mission->Init(m.jigsawPuzzle.get(), m.storage.get());
  m.audio = std::make_unique<AudioManager>(environment_.audio,                                   // 16
                                           DefaultClipFolders(refs_.dataManager->ContentFolder()));
  m.audio->Init(data, m.save.get());
  // Placed after the creation of all the managers in the list; the tutorial manager is the one
  // entry that belongs to the scene.
  m.save->SetManagersToSave({m.currency.get(), m.pictureCollection.get(), m.storage.get(),       // 17
                             refs_.tutorialManager});
  m.managerHandler = std::make_unique<ManagerHandler>(                                           // 18
      data, m.jigsawPuzzle.get(), m.pictureCollection.get(), m.storage.get(), m.currency.get(), m.item.get(),
      m.services.get(), m.save.get(), popups, m.slot.get(), m.ads.get(), m.audio.get(), m.privacyPolicy.get(),
      m.mission.get(), refs_.notificationsManager);
  // A non-owning shortcut for GetManagerHandler(); the object belongs to CreatedManagers and goes
  // with it.
  _managerHandler = m.managerHandler.get();
  refs_.tutorialManager->SetTimeSource(environment_.time);
  refs_.tutorialManager->Init(m.save.get(), m.ads.get());                                        // 19
  refs_.uiController->Init(refs_.tutorialManager);                                               // 20
  refs_.notificationsManager->Init(m.save.get(), m.storage.get(), m.currency.get(), m.ads.get()); // 21
}

// Loading order, which differs from creation order: the save comes first, and the services, with
// the remote configuration, come third, ahead of the economy and puzzle managers. The size of this
// list sets the total shown on the loading bar, and the index sets the analytics step number, so
// inserting an entry renumbers those after it.
std::vector<InitManager::LoadEntry> InitManager::LoadOrder(CreatedManagers& m) {
  return {
      {m.save.get(), "game::SaveManager"},
      {m.privacyPolicy.get(), "game::PrivacyPolicyManager"},
      {m.services.get(), "game::ServicesManager"},
      {refs_.tutorialManager, "game::TutorialManager"},
      {refs_.popupManager, "game::PopupManager"},
      {refs_.dataManager, "game::DataManager"},
      {m.currency.get(), "game::CurrencyManager"},
      {m.pictureCollection.get(), "game::PictureCollectionManager"},
      {m.storage.get(), "game::StorageManager"},
      {m.jigsawPuzzle.get(), "game::JigsawPuzzleManager"},
      {m.item.get(), "game::ItemManager"},
      {m.slot.get(), "game::SlotManager"},
      {m.audio.get(), "game::AudioManager"},
      {m.ads.get(), "game::AdsManager"},
      {m.mission.get(), "game::MissionManager"},
      {refs_.notificationsManager, "game::NotificationsManager"},
  };
}

// Reports the time since the previous step. Step -1 is the wiring phase, 0 to 15 are the loads.
void InitManager::SendLoadingStep(CreatedManagers& m, int stepNumber, const std::string& stepName) {
  LoadingAnalyticParameters parameters;
  parameters.StepNumber = stepNumber;
  parameters.StepName = stepName;
  parameters.StepDuration = SecondsSince(stepTime_);
  parameters.IsFinalStep = false;
  m.services->AnalyticsManager().GetLoadingAnalytics().SendLoadingStepEvent(parameters);
  // Restarted after sending, so the time spent on the event itself counts toward no step.
  stepTime_ = environment_.time->LocalNowMicros();
}

// Closes the links CreateAndWire had to leave open, now that every load has finished, and then
// shows the game. Keep the order of the calls.
void InitManager::OpenGame(CreatedManagers& m) {
  m.save->ResolveDependencies();                                // 27.1
  m.pictureCollection->ResolveDependencies(m.storage.get());    // 27.2
  m.services->ResolveDependencies(m.save.get());                // 27.3
  m.currency->ResolveDependencies();                            // 27.4
  // Comes after the collection has received storage and before Loaded(), so such parts are settled
  // before the UI opens.
  m.pictureCollection->CompleteFilledParts();  // a part saved full but not complete finishes now
  refs_.uiController->Loaded();                                 // 27.5
  refs_.gameFlowMonoManager->Wire(m.ads.get(), m.currency.get()); // 27.6
  AppOpenAnalyticParameters appOpen;                            // 27.7
  appOpen.IsFirstOpen = m.save->CurrentSave().gameCount == 1;
  // Measured from the start of Boot, so it includes wiring, all loads and the 100 ms delay.
  appOpen.LoadingDuration = SecondsSince(startLoadingTime_);
  m.services->AnalyticsManager().GetLoadingAnalytics().SendLoadingStepEvent(appOpen);
}

}  // namespace game
