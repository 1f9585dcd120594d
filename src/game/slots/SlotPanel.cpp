/*
 * Turns presses of the spin button or the space key into spins and plays their outcome. TrySpin is
 * the way into a spin for single presses and for the auto-spin loop: it asks the slot manager,
 * queues the reel animation and, for a jackpot, a second one, then reports the spin. isSpinning_
 * is set there and cleared at the end of ReelAnimation, and the loop waits for that between spins.
 * isAutoSpin_ is a request which the loop reads once a frame, ending when it is false. Init and
 * Load set up the callbacks and must run before the panel is used.
 */
#include "game/slots/SlotPanel.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tasks/Awaitables.h"
#include "game/analytics/StorageAnalytics.h"
#include "game/config/BasicRemoteData.h"
#include "game/core/ManagerHandler.h"
#include "game/slots/ISlotResult.h"
#include "game/slots/SlotInfoPopup.h"
#include "game/slots/SpinAnalytics.h"
#include "game/slots/SpinButton.h"
#include "game/slots/SpinRefusalPopup.h"
#include "game/slots/TrayContainer.h"
#include "game/storage/ScreenAnimations.h"
#include "game/ui/ModalScreen.h"
#include "game/ui/UiSound.h"

namespace game {

namespace {
// Dereferences the instance unchecked, so a caller must know that the handler exists; Load and
// ShowSlotInfoPopup test it first.
ManagerHandler& Registry() { return *ManagerHandler::Instance(); }
}  // namespace

ISlotManager* SlotPanel::Slots() {
  if (!slotManager_ && ManagerHandler::Instance()) slotManager_ = Registry().SlotManager();
  return slotManager_;
}

void SlotPanel::Init(ItemsSpinCallback onItemSpin) {
  onItemsSpin_ = std::move(onItemSpin);
  if (view_.iButton) view_.iButton->SetListener([this] { ShowSlotInfoPopup(); });
  // Behind a popup or the settings screen the STOP button is out of reach: spins stop there.
  ModalScreen::OnOpened().Remove(modalOpenedId_);
  // The old registration is removed first, so a repeated Init leaves one listener. The listener
  // captures this, which is why OnDestroy has to remove it.
  modalOpenedId_ = ModalScreen::OnOpened().Add([this] {
    if (isAutoSpin_) StopAutoSpin();
  });
}

void SlotPanel::OnDestroy() { ModalScreen::OnOpened().Remove(modalOpenedId_); }

void SlotPanel::Load() {
  view_.spinButton->Init([this] { TrySpin(); }, [this] { TurnOnAutoSpin(); }, [this] { StopAutoSpin(); });
  view_.tray->Init();
  if (ISlotManager* slots = Slots()) view_.tray->ShowSigns(slots->GetPossibleElements());
  IRemoteConfigManager* remoteConfig = ManagerHandler::Instance() ? Registry().RemoteConfigManager() : nullptr;
  const int cost = remoteConfig ? remoteConfig->GetBasicRemoteData().SpinCost() : 0;
  if (view_.spinCost) view_.spinCost->SetText(std::to_string(cost));
  if (view_.spinCostText) view_.spinCostText->SetText("-" + std::to_string(cost));
}

void SlotPanel::Show() { view_.spinButton->SetSpin(); }

void SlotPanel::OnEnable() {
  // Space is the spin button: a tap spins once, holding it turns auto spin on.
  engine::Scene* scene = GetScene();
  if (!scene) return;
  keyDown_ = scene->Keys().OnKeyDown([this](engine::Key key) {
    if (key == engine::Key::Space && view_.spinButton) view_.spinButton->KeyPress();
  });
  keyUp_ = scene->Keys().OnKeyUp([this, scene](engine::Key key) {
    if (key != engine::Key::Space || !view_.spinButton) return;
    if (scene->Keys().IsCancelling()) {
      view_.spinButton->KeyCancel();
    } else {
      view_.spinButton->KeyRelease();
    }
  });
}

void SlotPanel::OnDisable() {
  keyDown_.Reset();
  keyUp_.Reset();
  // Another tab: nobody sees the reels any more, and the spins stop with them.
  isAutoSpin_ = false;
}

bool SlotPanel::CanSpin() {
  ISlotManager* slots = Slots();
  return slots && slots->HasCurrencyForSpin() && slots->HasSpaceOnGrid();
}

void SlotPanel::UpdateButton() {
  if (!(CanSpin() && isAutoSpin_)) view_.spinButton->SetSpin();
}

engine::Vec2 SlotPanel::GetTrayPosition(int reel) const { return view_.tray->GetTrayPosition(reel); }

void SlotPanel::TurnOffImageInTray(int reel) { view_.tray->TurnOffImageInTray(reel); }

void SlotPanel::TrySpin() {
  if (BlockSpin) return;
  if (isSpinning_) {
    // Only a press gets here while the reels turn (auto spin waits for them): it is answered.
    view_.spinButton->Refuse();
    return;
  }
  ISlotManager* slots = Slots();
  if (!slots) return;
  IStorageManager* storage = Registry().StorageManager();
  ICurrencyManager* currency = Registry().CurrencyManager();
  // Read before the spin, because TrySpin takes the coins and a jackpot adds some: with 100 coins,
  // a cost of 10 and a reward of 50, the event gets 100 before and 140 now.
  const int coinsBeforeSpin = currency->BasicCurrency();
  const int cellCount = storage->GridSize().x * storage->GridSize().y;
  // Occupied cells are the whole grid less the free ones: 7 by 9 cells with 20 free make 43.
  const int occupiedBefore = cellCount - storage->FreeCellsCount();

  SlotResultPtr result;
  if (!slots->TrySpin(result) || !result) {
    // Cleared before UpdateButton, which then shows SPIN, and seen by the loop at its next test,
    // so a refusal ends auto spin.
    isAutoSpin_ = false;
    if (IPopupManager* popups = Registry().PopupManager()) ShowSpinRefusalPopup(*slots, *popups);
    UpdateButton();
    return;
  }
  // Set before the animation is queued, so that a press or the next loop pass cannot start a
  // second spin while this one waits in the queue.
  isSpinning_ = true;
  if (view_.spendCoinAnimation) view_.spendCoinAnimation();

  AnimationSettings reels;
  reels.syncType = AnimationSettingsSync::SPIN;
  // The lambda holds its own share of the result, which must live until the queue runs the
  // animation.
  reels.animation = [this, result] { return ReelAnimation(result); };
  QueueScreenAnimation(std::move(reels));

  // The coins are added here at once; the queued animation only shows the win.
  if (slots->TrySetJackpot(result)) {
    AnimationSettings jackpot;
    jackpot.syncType = AnimationSettingsSync::JACKPOT;
    jackpot.animation = [this] { return JackpotAnimation(); };
    QueueScreenAnimation(std::move(jackpot));
  }
  SendSpinEvent(coinsBeforeSpin, occupiedBefore, result);
}

engine::Task<> SlotPanel::ReelAnimation(SlotResultPtr result) {
  const std::vector<SlotItemPtr> symbols = result->Result();
  if (onItemsSpin_) onItemsSpin_(symbols);
  co_await view_.tray->Spin(symbols, Slots()->GetPossibleElements());
  isSpinning_ = false;
}

engine::Task<> SlotPanel::JackpotAnimation() {
  PlayUiSound(SoundPlacementType::Jackpot);
  if (ICurrencyManager* currency = Registry().CurrencyManager())
    currency->InvokeCurrencyAnimation(view_.tray->GetNode()->Transform().WorldPosition(), kJackpotCoinsShown, {}, {},
                                      false);
  if (view_.jackpotParticles) view_.jackpotParticles->Emit(kJackpotBurst);
  if (view_.jackpotShineParticles) {
    view_.jackpotShineParticles->SetEmission(true);
    view_.jackpotShineParticles->Play();
  }
  view_.tray->ParticleShineBack(true);
  co_await engine::Delay(kJackpotShineMs, DestroyToken());
  view_.tray->ParticleShineBack(false);
  if (view_.jackpotShineParticles) view_.jackpotShineParticles->Stop();
}

void SlotPanel::SendSpinEvent(int coinsBeforeSpin, int occupiedBefore, const SlotResultPtr& result) {
  IAnalyticsManager* analytics = Registry().AnalyticsManager();
  if (!analytics) return;
  IStorageManager* storage = Registry().StorageManager();
  SpinSnapshot snapshot;
  snapshot.coinsBeforeSpin = coinsBeforeSpin;
  snapshot.coinsNow = Registry().CurrencyManager()->BasicCurrency();
  snapshot.cellCount = storage->GridSize().x * storage->GridSize().y;
  snapshot.occupiedBefore = occupiedBefore;
  snapshot.occupiedNow = snapshot.cellCount - storage->FreeCellsCount();
  analytics->GetStorageAnalytics().SendSpinEvent(SpinEventParameters(snapshot, result->Result()));
}

void SlotPanel::TurnOnAutoSpin() {
  if (BlockAutoSpin) return;
  isAutoSpin_ = true;
  view_.spinButton->SetAutoSpin();
  // At most one loop runs. Auto spin turned off and on again between two frames finds the old loop
  // still alive, and that loop goes on.
  if (!autoSpinLoopRunning_) AutoSpinLoop(DestroyToken()).Forget();
}

void SlotPanel::StopAutoSpin() {
  isAutoSpin_ = false;
  view_.spinButton->SetSpin();
}

engine::Task<> SlotPanel::AutoSpinLoop(engine::CancellationToken ct) {
  autoSpinLoopRunning_ = true;
  try {
    while (isAutoSpin_) {
      if (!isSpinning_) TrySpin();
      // Yields once a frame, also while the reels turn; without it the loop would never give
      // control back while it waits.
      co_await engine::NextFrame(ct);
    }
  } catch (const engine::OperationCanceled&) {
    // Cancellation comes from the destroy token, so the loop leaves without writing to a panel
    // that is going away.
    co_return;
  }
  autoSpinLoopRunning_ = false;
}

void SlotPanel::ShowSlotInfoPopup() {
  PlayUiSound(SoundPlacementType::SlotsIButton);
  IPopupManager* popups = ManagerHandler::Instance() ? Registry().PopupManager() : nullptr;
  if (!popups || !view_.slotInfoPopupTemplate) return;
  // The cast gives null for no popup or one of another type, and then there is nothing to show.
  if (auto* popup = dynamic_cast<SlotInfoPopup*>(popups->ShowPopup(view_.slotInfoPopupTemplate, false, true, true)))
    popup->Show();
}

}  // namespace game
