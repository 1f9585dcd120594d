// The loading screen's look: a night-sky backdrop, the title, a bar and a status line. Only
// layout and colours live here; UiController drives it.
#pragma once

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct LoadingScreenView {
  engine::Node* root = nullptr;
  engine::Image* fill = nullptr;
  engine::Text* status = nullptr;
};

LoadingScreenView BuildLoadingScreenView(engine::Node& parent);

}  // namespace game
