/*
 * Shows a symbol by switching between two looks, while the slot's own visibility is handled apart
 * from its symbol.
 */
#include "game/slots/TrayElement.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Factories.h"
#include "game/slots/ISlotItem.h"

namespace game {

// Sprites are read only when there is a symbol to show, so null is accepted. A slot hidden by
// TurnImage stays hidden after getting a new symbol.
void TrayElement::SetItem(const SlotItemPtr& slotItem) {
  item_ = slotItem;
  const bool shown = slotItem && !slotItem->IsEmpty();
  const bool isSign = shown && slotItem->IsSign();
  const bool isItem = shown && !slotItem->IsSign();
  if (isSign) view_.signImage->SetSprite(slotItem->Sprite());
  if (isItem) view_.itemImage->SetSprite(slotItem->Sprite());
  view_.signObject->SetActive(isSign);
  view_.itemObject->SetActive(isItem);
}

void TrayElement::TurnImage(bool isEnable) { GetNode()->SetActive(isEnable); }

bool TrayElement::IsOn() const { return GetNode()->ActiveSelf(); }

engine::TweenPtr TrayElement::Move(engine::Vec2 endPosition, double duration) {
  return engine::tween::Move(GetNode(), endPosition, duration)->SetEase(engine::Ease::Linear);
}

}  // namespace game
