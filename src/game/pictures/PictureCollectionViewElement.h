// One cell of the collection grid (a scene component): a picture's card, or a placeholder for a
// picture still to come. A finished picture shows its thumbnail with its sign and a glow; one in
// progress shows the card back with its sign, the play badge and how many of its parts are done
// ("2/4"); a locked one the card back with the lock. A picture shown locked and since unlocked
// plays the locker animation once, the next time the cell is on screen, before it turns to the
// playable look.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/ui/AnimationSequence.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class IPictureState;

enum class ElementState { Locked = 0, CanReveal = 1, Show = 2, Empty = 3 };

class PictureCollectionViewElement final : public engine::Component {
 public:
  // The scene references (from PictureCollectionViewElementView).
  struct References {
    engine::Image* thumnailImage = nullptr;
    engine::Button* openPictureButton = nullptr;
    engine::Node* playButton = nullptr;  // the play badge on a picture in progress
    engine::Node* lockImage = nullptr;
    engine::Node* imageBack = nullptr;
    engine::Node* pictureSignObject = nullptr;
    engine::Image* pictureSignImage = nullptr;
    engine::Node* revealedGlow = nullptr;
    engine::Node* comingSoon = nullptr;  // the caption of a placeholder
    engine::Node* partsProgressObject = nullptr;  // the badge of finished parts on a picture in progress
    engine::Text* partsProgressText = nullptr;    // "2/4": parts finished of the picture's parts
    AnimationSequence lockerAnimation;
    AnimationSequence shakeAnimation;
  };

  explicit PictureCollectionViewElement(References references);

  // A picture's card: its thumbnail, the button, and its state without the unlock animation.
  void Init(IPictureState* pictureState, std::function<void(IPictureState*)> openPictureView);
  // A placeholder: the locked look, the Empty state.
  void InitEmpty();
  // Brings the look up to the picture's state (SetState).
  void UpdateElement(bool skipUnlockAnimation);

  ElementState CurrentState() const { return _currentState; }
  IPictureState* State() const { return _state; }
  bool IsPlayingUnlockAnimation() const { return refs_.lockerAnimation.IsPlaying(); }
  bool IsShaking() const { return refs_.shakeAnimation.IsPlaying(); }

  void OnEnable() override;

 private:
  void SetState(bool skipUnlockAnimation);
  void ShowLocked();
  void ShowCanReveal();
  void ShowPartsProgress(bool show);
  void TryPlayUnlockAnimation();
  engine::Task<> UnlockAnimation();
  void ButtonAction();

  References refs_;
  IPictureState* _state = nullptr;
  bool _showUnlockAnimation = false;
  ElementState _currentState = ElementState::Empty;
  std::function<void(IPictureState*)> _openPictureView;
};

// Makes one cell under `parent` at grid index `index` (cells are laid out by the view builder).
using PictureCollectionViewElementTemplate =
    std::function<PictureCollectionViewElement*(engine::Node& parent, int index)>;

}  // namespace game
