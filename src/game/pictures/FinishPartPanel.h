// The overlay of a finished picture part (a scene component): the part's artwork shown large over
// the window, then carried to its place in the collection; then the congratulation.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class FinishPartPanel : public engine::Component {
 public:
  // The scene references (from FinishPartPanelView).
  struct References {
    engine::Node* dim = nullptr;
    engine::Image* partImage = nullptr;
    engine::Vec2 shownSize{720.0f, 720.0f};
    double moveSeconds = 0.8;
  };

  explicit FinishPartPanel(References references) : refs_(references) {}

  // Shows the part's artwork large in the middle of the window.
  virtual void ShowImagePart(const std::string& image);
  // Carries the artwork onto `partElement`, matching its size; completes when it lands.
  virtual engine::Task<> MovePictureToPositionAndScale(engine::Node* partElement);
  virtual void HideImagePart();
  // Completes when the congratulation is over.
  virtual engine::Task<> ShowCongratulationPopup();
  virtual void Hide();

 private:
  References refs_;
};

}  // namespace game
