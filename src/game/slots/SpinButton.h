// The spin control: the hold button (a click spins, a hold turns auto spin on) and, while auto
// spin runs, the stop button in its place. Space on the keyboard presses the hold button.
#pragma once

#include <functional>

#include "engine/platform/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class HoldButton;

class SpinButton final : public engine::Component {
 public:
  enum class ButtonState { Spin = 0, AutoSpin = 1 };
  static constexpr int kHoldTimeMs = 500;
  // Raised whenever the pointer is released over the spin button.
  static inline engine::CallbackList<> OnRelease;

  // Builds the short shake of a press the slot machine refuses (the reels still turn).
  using AnimationFactory = std::function<engine::SequencePtr()>;

  SpinButton(engine::Button* stopButton, HoldButton* holdButton, engine::Text* buttonText,
             AnimationFactory refusedAnimation = {})
      : stopButton_(stopButton),
        holdButton_(holdButton),
        buttonText_(buttonText),
        refusedAnimation_(std::move(refusedAnimation)) {}

  void Init(std::function<void()> spinAction, std::function<void()> autoSpinAction,
            std::function<void()> stopAction);
  void SetSpin();
  void SetAutoSpin();
  // Answers a press that could not spin now: the button shakes.
  void Refuse();
  void OnDestroy() override;
  ButtonState CurrentState() const { return currentState_; }

  // The keyboard's spin key: down presses the hold button (or the stop button during auto spin),
  // up releases it.
  void KeyPress();
  void KeyRelease();
  // The key was let go for the player (the window lost focus): the press ends without a spin.
  void KeyCancel();

  HoldButton* GetHoldButton() const { return holdButton_; }
  engine::Button* GetStopButton() const { return stopButton_; }

 private:
  void ClickHandler();
  void HoldHandler();
  void StopHandler();

  engine::Button* stopButton_;
  HoldButton* holdButton_;
  engine::Text* buttonText_;
  std::function<void()> spinAction_;
  std::function<void()> autoSpinAction_;
  std::function<void()> stopAction_;
  ButtonState currentState_ = ButtonState::Spin;
  AnimationFactory refusedAnimation_;
  engine::SequencePtr refusal_;
};

}  // namespace game
