// One tab of the game window's bottom bar (a scene component). A press plays the tab cue, closes
// an open coming-soon popup, runs the tab's action and tells the tutorial. The selected tab shows
// its active look (with a short pop); the others their inactive look. While the animation queue
// blocks input the tab is not interactable: a press then is refused with a short shake, unless the
// window takes it over (auto spin stops and the tab follows when the queue is done).
#pragma once

#include <functional>

#include "engine/platform/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class Node;
class RectTransform;
}  // namespace engine

namespace game {

class TabButton final : public engine::Component {
 public:
  // Builds the designed pop of the active look (played by TurnOn).
  using AnimationFactory = std::function<engine::SequencePtr()>;

  // `refusedAnimation` builds the short shake of a press refused while input is blocked.
  TabButton(engine::Button* button, engine::Node* activeState, engine::Node* inactiveState,
            AnimationFactory activeAnimation, AnimationFactory refusedAnimation = {});

  // Class-wide: the open coming-soon popup puts its close operation here; every tab press runs it
  // before the tab's own action.
  static engine::CallbackList<>& ComingSoonPopupCloseAction() {
    static engine::CallbackList<> list;
    return list;
  }
  // Class-wide: raised after every tab press (the tutorial listens).
  static engine::CallbackList<>& OnTabButtonClicked() {
    static engine::CallbackList<> list;
    return list;
  }

  // The button's only listener becomes the tab press; keeps `buttonAction` for it.
  void Init(std::function<void()> buttonAction);
  // What a press refused while input is blocked does instead (set by the window): true when it
  // takes the press over (to Press the tab later); otherwise, and when unset, the tab shakes.
  void SetRefusedPressAction(std::function<bool()> refusedPressAction);
  // The press: the tab cue, an open coming-soon popup closed, the tab's action, the tutorial told.
  void Press() { ButtonAction(); }
  // Shows the active look and plays its animation, unless already active.
  void TurnOn();
  // Shows the inactive look, when active.
  void TurnOff();
  bool IsActive() const { return _isActive; }
  engine::Button* GetButton() const { return _button; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void ButtonAction();
  void RefusedPress();
  void BlockChanged(bool isBlocked);

  engine::Button* _button;
  engine::Node* _activeState;
  engine::Node* _inactiveState;
  AnimationFactory _activeAnimation;
  AnimationFactory refusedAnimation_;
  std::function<bool()> refusedPressAction_;
  engine::RectTransform* _rect = nullptr;
  std::function<void()> _buttonAction;
  bool _isActive = true;
  int blockChangedId_ = 0;
  engine::SequencePtr running_;
  engine::SequencePtr refusal_;
};

}  // namespace game
