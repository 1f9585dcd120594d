// The slot machine's paged rules popup: a header and one page at a time with a dot per page; the
// confirm button turns the pages ("Next", then "I understand" on the last) and closes it at the end.
#pragma once

#include <string>
#include <vector>

#include "game/ui/PopupComponent.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class SlotInfoPopup final : public PopupComponent {
 public:
  struct View {
    engine::Button* closeButton = nullptr;
    engine::Button* confirmButton = nullptr;
    std::vector<engine::Node*> content;
    std::vector<std::string> headers;
    std::vector<engine::Image*> dots;
    std::string activeDot;
    std::string inactiveDot;
    engine::Text* buttonText = nullptr;
    engine::Text* headerText = nullptr;
  };

  explicit SlotInfoPopup(View view) : view_(std::move(view)) {}

  void Show();
  void NextPage();
  int CurrentPlace() const { return currentPlace_; }
  const View& GetView() const { return view_; }

 private:
  View view_;
  int currentPlace_ = 0;
};

}  // namespace game
