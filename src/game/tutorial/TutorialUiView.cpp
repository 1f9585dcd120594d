#include "game/tutorial/TutorialUiView.h"

#include "engine/scene/Node.h"
#include "game/tutorial/TutorialUi.h"

namespace game {

TutorialUi* BuildTutorialUi(engine::Node& parent) {
  engine::Node* node = parent.AddChild("TutorialUi");
  node->Transform().Stretch();
  node->SetActive(false);
  return node->AddComponent<TutorialUi>();
}

}  // namespace game
