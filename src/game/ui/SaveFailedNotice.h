// Tells the player, once per run, that their progress could not be saved (a read-only folder, a
// full disk): a line over everything else, from the loading screen on, that goes again after a few
// seconds. It watches the save manager through the registry; the error lines of each failed save
// stay in the log.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class SaveFailedNotice final : public engine::Component {
 public:
  static constexpr double kShownSeconds = 6.0;

  // `band` is what shows (hidden until then), `text` its label; the component's own node stays
  // active so that it keeps watching.
  SaveFailedNotice(engine::Node* band, engine::Text* text) : band_(band), text_(text) {}

  void Awake() override;
  void Update(const engine::FrameInfo& frame) override;

  bool WasShown() const { return shown_; }

 private:
  engine::Node* band_;
  engine::Text* text_;
  bool shown_ = false;
  double shownFor_ = 0.0;
};

}  // namespace game
