// One symbol slot of a reel: the storage item look (item object and image) or the sign look (sign
// object and image). An empty entry of a spin (a reel the slot machine found nothing for) shows
// an empty face: neither look.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"
#include "game/core/ManagerInterfaces.h"

namespace engine {
class Image;
}

namespace game {

class TrayElement final : public engine::Component {
 public:
  struct View {
    engine::Node* itemObject = nullptr;
    engine::Image* itemImage = nullptr;
    engine::Node* signObject = nullptr;
    engine::Image* signImage = nullptr;
  };
  explicit TrayElement(View view) : view_(view) {}

  // A sign shows the sign look, a storage item the item look, nothing shows neither.
  void SetItem(const SlotItemPtr& slotItem);
  const SlotItemPtr& Item() const { return item_; }
  // Shows or hides the whole slot.
  void TurnImage(bool isEnable);
  bool IsOn() const;
  // Moves the slot's world position to `endPosition` (linear unless the caller sets an ease).
  engine::TweenPtr Move(engine::Vec2 endPosition, double duration);

  const View& GetView() const { return view_; }

 private:
  View view_;
  SlotItemPtr item_;
};

}  // namespace game
