// The slot machine's screen above the merge grid: the three reels, the spin button with hold to
// auto spin, the spin cost, the information button and the jackpot effects. A spin is asked of
// the slot machine, its reel animation queued, its symbols handed to the storage screen, a
// jackpot celebrated and the spin event sent; a refused spin opens the out-of-coins or the
// grid-full popup. Auto spin runs only while the player can stop it: a popup or the settings screen
// opening, or the tab going away, turns it off.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "game/core/ManagerInterfaces.h"

namespace engine {
class Button;
class ParticleEmitter;
class Text;
}  // namespace engine

namespace game {

class SpinButton;
class TrayContainer;

class SlotPanel final : public engine::Component {
 public:
  using ItemsSpinCallback = std::function<void(const std::vector<SlotItemPtr>&)>;
  static constexpr int kJackpotShineMs = 1500;
  static constexpr int kJackpotCoinsShown = 10;
  static constexpr int kJackpotBurst = 60;

  // Set by the tutorial: spins are ignored / auto spin cannot be turned on.
  static inline bool BlockSpin = false;
  static inline bool BlockAutoSpin = false;

  struct View {
    SpinButton* spinButton = nullptr;
    TrayContainer* tray = nullptr;
    engine::Text* spinCost = nullptr;
    engine::ParticleEmitter* jackpotParticles = nullptr;
    engine::ParticleEmitter* jackpotShineParticles = nullptr;
    engine::Button* iButton = nullptr;
    PopupTemplate slotInfoPopupTemplate;
    engine::Text* spinCostText = nullptr;
    std::function<void()> spendCoinAnimation;
  };

  explicit SlotPanel(View view) : view_(std::move(view)) {}

  void Init(ItemsSpinCallback onItemSpin);
  void Load();
  void Show();
  bool IsSpinning() const { return isSpinning_; }
  bool IsAutoSpin() const { return isAutoSpin_; }
  bool CanSpin();
  void UpdateButton();
  engine::Vec2 GetTrayPosition(int reel) const;
  void TurnOffImageInTray(int reel);
  void TrySpin();
  void TurnOnAutoSpin();
  void StopAutoSpin();
  void ShowSlotInfoPopup();

  const View& GetView() const { return view_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  ISlotManager* Slots();
  engine::Task<> ReelAnimation(SlotResultPtr result);
  engine::Task<> JackpotAnimation();
  engine::Task<> AutoSpinLoop(engine::CancellationToken ct);
  void SendSpinEvent(int coinsBeforeSpin, int occupiedBefore, const SlotResultPtr& result);

  View view_;
  ISlotManager* slotManager_ = nullptr;
  bool isAutoSpin_ = false;
  bool isSpinning_ = false;
  bool autoSpinLoopRunning_ = false;
  ItemsSpinCallback onItemsSpin_;
  int modalOpenedId_ = 0;
  engine::KeySubscription keyDown_;
  engine::KeySubscription keyUp_;
};

}  // namespace game
