// One part of a picture in the picture view (a scene component): the part's artwork once it is
// revealed; the veil with its constellation, the play badge and the "revealed/total" progress while
// it can be played; the bare veil while it is locked. Its button plays an unlocked part (revealed
// parts included) and calls the locked action for a locked one. A locked part shows a faint lock.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "game/ui/AnimationSequence.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class IPicturePartData;
class IPicturePartState;

class PicturePartElement final : public engine::Component {
 public:
  // The scene references (from PicturePartElementView).
  struct References {
    engine::Image* partImage = nullptr;
    engine::Button* actionButton = nullptr;
    engine::Node* playImage = nullptr;
    engine::Node* blockObject = nullptr;
    engine::Node* constellations = nullptr;
    engine::Text* progressText = nullptr;
    engine::Node* lockedMark = nullptr;  // the lock on a part not yet open
    // The play badge's shake, played when a locked part of the same picture is tapped.
    AnimationSequence shakePlayButtonAnimation;
  };

  explicit PicturePartElement(References references);

  // Hides the artwork, keeps the actions, binds the button and shows the part's state.
  void Init(IPicturePartState* state, std::function<void()> playButtonAction,
            std::function<void()> lockedButtonAction);
  const IPicturePartData* Data() const;
  IPicturePartState* State() const { return _state; }
  // The locked-part cue and the play badge's shake.
  void PlayShakePlayButtonAnimation();
  bool IsShakingPlayButton() const { return refs_.shakePlayButtonAnimation.IsPlaying(); }

 private:
  void ApplyState();
  void ButtonAction();

  References refs_;
  IPicturePartState* _state = nullptr;
  std::function<void()> _playButtonAction;
  std::function<void()> _lockedButtonAction;
};

// Makes one part element under `parent` (the picture's rectangle); the caller sizes and places it.
using PicturePartElementTemplate = std::function<PicturePartElement*(engine::Node& parent)>;

}  // namespace game
