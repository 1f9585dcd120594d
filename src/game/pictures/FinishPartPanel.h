// The overlay of a finished picture part (a scene component): the part's artwork in a frame,
// first shown over the puzzle board, then flown and sized onto its place in the opened picture;
// then the congratulations popup with the part's reward and, once it is closed, the flying coins.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/ui/IPopup.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
}  // namespace engine

namespace game {

class CongratulationsPopup;

// The operations the game window calls are virtual: the window reaches them through the vtable,
// so the shell's library needs no link to this one.
class FinishPartPanel : public engine::Component {
 public:
  // The scene references (from FinishPartPanelView).
  struct References {
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Node* initPlace = nullptr;      // over the board: where the artwork first shows
    engine::Node* elementsToMove = nullptr; // the frame that flies, holding the images below
    engine::Image* partImage = nullptr;
    engine::Image* frameImage = nullptr;
    engine::Image* shineImage = nullptr;
    engine::Image* checkMarkImage = nullptr;
    PopupFactory<CongratulationsPopup> congratulationsPopup;
  };

  static constexpr double kShineInSeconds = 0.4;
  static constexpr double kMoveSeconds = 2.0;
  static constexpr double kFadeOutSeconds = 1.0;
  static constexpr int kFlyingCoins = 10;

  explicit FinishPartPanel(References references);

  // The artwork at the board's place and size, framed, its shine and check mark fading in.
  virtual void ShowImagePart(const std::string& imagePart);
  // Flies and sizes the artwork onto `partElement` while frame, shine and check mark fade out.
  virtual engine::Task<> MovePictureToPositionAndScale(engine::Node* partElement);
  virtual void HideImagePart();
  // The congratulations popup with the part's reward; completes once it is closed and the coins
  // have been sent flying.
  virtual engine::Task<> ShowCongratulationPopup();
  // The overlay transparent and off screen.
  virtual void Hide();

 private:
  References refs_;
};

}  // namespace game
