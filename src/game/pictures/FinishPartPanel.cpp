#include "game/pictures/FinishPartPanel.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Await.h"
#include "engine/tween/Factories.h"

namespace game {

void FinishPartPanel::ShowImagePart(const std::string& image) {
  if (!refs_.partImage) return;
  GetNode()->SetActive(true);
  if (refs_.dim) refs_.dim->SetActive(true);
  engine::Node* node = refs_.partImage->GetNode();
  refs_.partImage->SetSprite(image);
  node->Transform().SetSize(refs_.shownSize);
  node->Transform().localScale = {1.0f, 1.0f};
  node->Transform().SetWorldPosition(GetScene() ? GetScene()->Canvas() * 0.5f : engine::Vec2{540.0f, 960.0f});
  node->SetActive(true);
}

engine::Task<> FinishPartPanel::MovePictureToPositionAndScale(engine::Node* partElement) {
  if (!refs_.partImage || !partElement) co_return;
  engine::Node* node = refs_.partImage->GetNode();
  const engine::Vec2 target = partElement->Transform().WorldCenter();
  const engine::Rect rect = partElement->Transform().WorldRect();
  const float scale = refs_.shownSize.x > 0.0f ? rect.width / refs_.shownSize.x : 1.0f;
  auto sequence = engine::tween::NewSequence();
  sequence->Append(engine::tween::Move(node, target, refs_.moveSeconds))
      ->Join(engine::tween::Scale(node, scale, refs_.moveSeconds));
  if (refs_.dim) refs_.dim->SetActive(false);
  co_await engine::AwaitCompletion(sequence, DestroyToken());
}

void FinishPartPanel::HideImagePart() {
  if (refs_.partImage) refs_.partImage->GetNode()->SetActive(false);
}

engine::Task<> FinishPartPanel::ShowCongratulationPopup() { co_return; }

void FinishPartPanel::Hide() {
  HideImagePart();
  if (refs_.dim) refs_.dim->SetActive(false);
  GetNode()->SetActive(false);
}

}  // namespace game
