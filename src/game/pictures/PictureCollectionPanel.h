// The collection tab (a scene component): every picture of the collection with its parts and
// progress. Pressing play on a part raises OnPartPlayButton (the window opens the puzzle tab).
// The game window also drives the part-revealed sequence through it.
#pragma once

#include <functional>
#include <vector>

#include "engine/platform/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class IPicturePartData;
class IPictureState;

class PictureCollectionPanel : public engine::Component {
 public:
  // One picture's card: its thumbnail, name line, progress line, one element per part and the play
  // button of its current part.
  struct Card {
    engine::Node* root = nullptr;
    engine::Image* thumbnail = nullptr;
    engine::Text* name = nullptr;
    engine::Text* progress = nullptr;
    std::vector<engine::Node*> parts;
    std::vector<engine::Image*> partImages;
    engine::Button* playButton = nullptr;
  };
  // Makes one card with `partCount` part elements under `list`, at row `index`.
  using CardTemplate = std::function<Card(engine::Node& list, int index, int partCount)>;
  // The scene references (from PictureCollectionPanelView).
  struct References {
    engine::CanvasGroup* content = nullptr;
    engine::Node* list = nullptr;
    CardTemplate cardTemplate;
  };

  explicit PictureCollectionPanel(References references) : refs_(std::move(references)) {}

  engine::CallbackList<>& OnPartPlayButton() { return onPartPlayButton_; }

  virtual void Init();
  // Reads the collection once the game starts.
  virtual void Play();
  // Brings every card up to date.
  virtual void Show();
  // Before the reveal sequence: the cards brought up to date with the content hidden.
  virtual void PreparePanelForRevealWithAnimation(IPictureState* pictureState);
  // The element that shows `partData` (nullptr when no card shows it).
  virtual engine::Node* GetPartElement(const IPicturePartData* partData) const;
  virtual engine::Task<> FadeIn(double duration);
  // Celebrates the card of the picture being revealed.
  virtual engine::Task<> PictureCompleteAnimation();

 private:
  void Refresh();
  void BuildCards();

  References refs_;
  std::vector<Card> cards_;
  IPictureState* revealing_ = nullptr;
  engine::CallbackList<> onPartPlayButton_;
};

}  // namespace game
