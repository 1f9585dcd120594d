// One picture of the collection, laid out as its parts (a scene component): a part element per
// part with its progress, the picture's name and the back button. Pressing play on a part raises
// OnPartPlayButton; pressing a locked part shakes the play badge of the first unlocked one.
#pragma once

#include <functional>
#include <vector>

#include "engine/platform/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/pictures/PicturePartElement.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class IPicturePartData;
class IPictureState;

class PictureView final : public engine::Component {
 public:
  // The scene references (from PictureCollectionPanelView).
  struct References {
    engine::Node* pictureParent = nullptr;  // the picture's rectangle
    engine::Button* backButton = nullptr;
    engine::Text* title = nullptr;          // the picture's name
    engine::Text* summary = nullptr;        // "2 of 4 parts revealed", or "Complete"
    PicturePartElementTemplate partElementTemplate;
  };

  explicit PictureView(References references);

  engine::CallbackList<>& OnPartPlayButton() { return onPartPlayButton_; }

  // Plays the entering cue, binds the back button, rebuilds the part elements and shows the view.
  void ShowPicture(IPictureState* pictureState, std::function<void()> backButton);
  // Stops the entering cue and hides the view.
  void HidePicture();
  // The node of the part element that shows `partData` (nullptr when none does).
  engine::Node* GetPicturePartElementObject(const IPicturePartData* partData) const;

  const std::vector<PicturePartElement*>& PictureParts() const { return _pictureParts; }
  IPictureState* Picture() const { return picture_; }

 private:
  void ShakeFirstUnlockedPart();

  References refs_;
  engine::CallbackList<> onPartPlayButton_;
  std::vector<PicturePartElement*> _pictureParts;
  IPictureState* picture_ = nullptr;
  engine::Vec2 parentSize_{};  // zero until first measured
};

}  // namespace game
