// The bar above every panel (a scene component): the coin counter "coins/cap", the refill
// countdown, the settings button, and the coins that fly to the counter whenever coins are granted
// with an animation (queued in the game window's animation queue, at most ten coins 50 ms apart).
//
// The counter counts up over two seconds to a balance announced with an animation; when coins fly
// for it, it waits for them instead and counts as they land (the flight may wait its turn in the
// queue), each landing coin carrying its share of the way to the balance.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "game/core/Event.h"
#include "game/core/ManagerInterfaces.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class SettingsView;

class TopBar final : public engine::Component {
 public:
  static constexpr const char* kTag = "[TopBar] ";
  static constexpr int kMaxFlyingCoins = 10;
  static constexpr std::int64_t kCoinSpawnIntervalMillis = 50;
  static constexpr double kCountUpSeconds = 2.0;

  using SequenceFactory = std::function<engine::SequencePtr()>;
  // Makes one flying coin under the given parent and returns its node.
  using CoinTemplate = std::function<engine::Node*(engine::Node& parent)>;

  // The scene references (from TopBarView).
  struct References {
    engine::Text* basicCurrency = nullptr;
    CoinTemplate flyingCoinsTemplate;
    engine::Node* parent = nullptr;
    engine::Node* coinIconPosition = nullptr;
    double moveDuration = 0.6;
    // The counter's answer to a coin that lands (a small bounce of the icon); may be empty.
    std::function<void()> coinLanded;
    engine::Text* timerText = nullptr;
    SequenceFactory showTimer;
    SequenceFactory hideTimer;
    engine::Button* settingsButton = nullptr;
    SettingsView* settingsView = nullptr;
  };

  explicit TopBar(References references) : refs_(std::move(references)) {}

  // Class-wide: raised when a count-up of the counter ends.
  static Event& OnCurrencyAddingAnimationFinished() {
    static Event event;
    return event;
  }

  // Follows the currency manager's events, hides the countdown and wires the settings button.
  void Init();

  // The counter shows value/cap.
  void SetCurrencyText(int value);
  int CurrentValue() const { return _currentValue; }
  bool TimerIsOn() const { return _timerIsOn; }
  void ShowTimer();
  void HideTimer();

  void OnDestroy() override;

 private:
  void OnBasicCurrencyUpdate(const void* sender, const EventArgs& args);
  void OnMoveCurrencyAnimation(const void* sender, const EventArgs& args);
  void OnRefillTimeUpdate(const void* sender, const EventArgs& args);
  void OnRefillTimeEnd(const void* sender, const EventArgs& args);
  void OnForceStopRefillTimer(const void* sender, const EventArgs& args);
  void MoveCoinsFrom(engine::Vec2 startAnimPosition, int amount, Callback onBefore, Callback onComplete);
  engine::Task<> MoveParticles(engine::Vec2 startAnimPosition, int amount);
  void SpawnAndMoveOneCoin(engine::Vec2 spawnPoint);
  void StartCountUp(int value);
  // Stops the count-ups running: the coins about to fly carry the counter from here.
  void HandCountingToTheCoins();
  // One of the coins on their way has landed (or could not fly): the counter moves by its share.
  void OnCoinLanded();
  void OpenSettingView();
  void PlayTimerSequence(const SequenceFactory& factory);
  void Unsubscribe();

  References refs_;
  ICurrencyManager* _currencyManager = nullptr;
  IRemoteConfigManager* _remoteConfig = nullptr;
  int _currentValue = 0;
  int targetValue_ = 0;  // the balance the counter is heading for
  int coinsToLand_ = 0;  // coins queued or flying that have not landed yet
  std::vector<engine::TweenPtr> countUps_;
  bool _timerIsOn = false;
  engine::SequencePtr timerSequence_;
  int subscriptions_[5] = {0, 0, 0, 0, 0};
};

}  // namespace game
