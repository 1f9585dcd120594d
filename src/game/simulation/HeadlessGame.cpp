/*
 * Assembles the scene components, simulated services and a hand-driven scheduler and clock into
 * one environment and runs the boot over them. Boot must succeed before the managers, the currency
 * or the elapsed time are used, because it sets the registry pointer and the start time they rely
 * on. After that, time moves only through JumpTo, which ticks the scheduler once per jump; Pass
 * and WaitForNextRefill choose the moments to jump to.
 */
#include "game/simulation/HeadlessGame.h"

#include <chrono>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/tasks/Task.h"
#include "game/core/DataManager.h"
#include "game/core/GameFlowMonoManager.h"
#include "game/boot/InitManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/notifications/NotificationsManager.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/PopupManager.h"
#include "game/shell/UiController.h"

namespace game::simulation {
namespace {

constexpr const char* kTag = "[HeadlessGame] ";
// The boot's last wait is the 100 ms self-exclusion delay; a few frames more are plenty.
constexpr std::int64_t kBootMillis = 500;

}  // namespace

HeadlessGame::HeadlessGame(const std::filesystem::path& contentFolder, const RemoteDocuments& documents,
                           std::filesystem::path dataFolder, bool saving, ReadAlready readAlready)
    : dataFolder_(std::move(dataFolder)),
      saving_(saving),
      ui_(std::make_unique<UiController>()),
      dataManager_(readAlready.catalogue ? std::make_unique<DataManager>(contentFolder, std::move(readAlready.catalogue))
                                         : std::make_unique<DataManager>(contentFolder)),
      popups_(std::make_unique<PopupManager>()),
      gameFlow_(std::make_unique<GameFlowMonoManager>()),
      tutorial_(std::make_unique<TutorialManager>()),
      notifications_(std::make_unique<NotificationsManager>()) {
  // Set before the boot is built, so that work looking up the current scheduler lands on the one
  // this game advances by hand.
  engine::Scheduler::SetCurrent(&scheduler_);
  for (const auto& [key, text] : documents) remoteConfig_.SetServerValue(key, text);

  InitManagerReferences refs{ui_.get(), dataManager_.get(), popups_.get(), gameFlow_.get(), tutorial_.get(),
                             notifications_.get()};
  BootEnvironment environment;
  environment.scheduler = &scheduler_;
  environment.time = &time_;
  environment.dataFolder = dataFolder_;
  environment.services.analytics = &analytics_;
  environment.services.cloud = &cloud_;
  environment.services.remoteConfig = &remoteConfig_;
  environment.services.reachability = &reachability_;
  environment.services.ads = &ads_;
  // The initialiser list moved only the catalogue out of readAlready. The record cache is
  // borrowed, may be null, and must outlive this game.
  environment.remoteRecords = readAlready.remoteRecords;
  boot_ = std::make_unique<InitManager>(refs, environment);
}

HeadlessGame::~HeadlessGame() {
  // The managers hold on to the scene components and services: they go first.
  boot_.reset();
  // Cleared only while it is still this game's, so that no pointer to the dying scheduler_ member
  // stays behind and another scheduler is left in place.
  if (engine::Scheduler::Current() == &scheduler_) engine::Scheduler::SetCurrent(nullptr);
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor; the folder
  // then stays on disk.
  std::filesystem::remove_all(dataFolder_, ignored);
}

bool HeadlessGame::Boot() {
  engine::Task<> boot = boot_->Boot({});
  // The loads ran up to the boot's first wait; the save is loaded, nothing has been written yet.
  const auto& created = boot_->Managers();
  if (!created || !created->save) {
    engine::Log::Error(std::string(kTag) + "The boot did not create the managers");
    return false;
  }
  if (!saving_) created->save->CanSave(false);
  created->save->CurrentSave().isPrivacyPolicyAccepted = true;
  scheduler_.Advance(kBootMillis);
  // The UI state is checked as well as the task: UiController records Failed and SelfExcluded even
  // without windows, so a boot that ended that way does not count as loaded.
  if (!boot.IsCompletedSuccessfully() || !boot_->IsFinished() || !boot_->GetManagerHandler() ||
      ui_->GetState() != UiController::State::Loaded) {
    engine::Log::Error(std::string(kTag) + "The boot did not reach the loaded game");
    return false;
  }
  managers_ = boot_->GetManagerHandler();
  // Taken after the boot's frames, so ElapsedSeconds leaves out the 500 ms spent booting.
  startTime_ = time_.UtcNow();
  return true;
}

CurrencyManager& HeadlessGame::Currency() const { return *boot_->Managers()->currency; }

double HeadlessGame::ElapsedSeconds() const {
  return std::chrono::duration<double>(time_.UtcNow() - startTime_).count();
}

// A moment at or before now leaves the clock alone, yet one frame still runs, so JumpTo(now)
// delivers posted work.
void HeadlessGame::JumpTo(engine::UtcTime moment) {
  const auto delta = std::chrono::duration_cast<std::chrono::microseconds>(moment - time_.UtcNow());
  if (delta.count() > 0) clock_.AdvanceMicros(delta.count());
  scheduler_.Tick();
}

// With refills falling due after 60 and 120 seconds, Pass(150) jumps to 60, 120 and 150, so each
// is paid at its own moment. Pass(0) just runs a frame when no refill is due.
void HeadlessGame::Pass(double seconds) {
  const engine::UtcTime target =
      time_.UtcNow() + std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
  CurrencyManager& currency = Currency();
  while (currency.HasPendingRefill() && currency.NextRefillDate() <= target) {
    const engine::UtcTime before = currency.NextRefillDate();
    JumpTo(before);
    // An unchanged date would keep the loop condition true forever. Breaking out still reaches the
    // final jump to the target.
    if (currency.HasPendingRefill() && currency.NextRefillDate() == before) break;  // not paid: give up
  }
  JumpTo(target);
}

double HeadlessGame::WaitForNextRefill() {
  CurrencyManager& currency = Currency();
  if (!currency.HasPendingRefill()) return 0.0;
  const double start = ElapsedSeconds();
  JumpTo(currency.NextRefillDate());
  return ElapsedSeconds() - start;
}

}  // namespace game::simulation
