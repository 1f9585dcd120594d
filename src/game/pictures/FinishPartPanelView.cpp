#include "game/pictures/FinishPartPanelView.h"

#include "engine/platform/Log.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "game/pictures/CongratulationsPopupView.h"
#include "game/pictures/FinishPartPanel.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

// The artwork first shows over the puzzle board's picture: the board's own picture node, found by
// its path beside this overlay, so the two never drift apart. Without a board (a window built
// without the puzzle tab) it shows over the middle of the window at the board's usual size.
constexpr const char* kBoardPicturePath = "Panels/JigsawPuzzlePanel/InProgress/Board/Image";
constexpr engine::Vec2 kInitPlaceSize{712.0f, 712.0f};
constexpr engine::Vec2 kInitPlaceAt{0.0f, 232.0f};
constexpr float kFrameBorder = 14.0f;
constexpr float kShineGrow = 70.0f;
constexpr float kCheckMarkFraction = 0.22f;

// A child filling `parent`, grown by `grow` on every side.
engine::Node* AddAround(engine::Node& parent, const char* name, float grow) {
  engine::Node* node = view::AddStretched(parent, name);
  node->Transform().sizeDelta = {2.0f * grow, 2.0f * grow};
  return node;
}

}  // namespace

FinishPartPanel* BuildFinishPartPanel(engine::Node& parent) {
  engine::Node* root = view::AddStretched(parent, "FinishPartPanel");
  FinishPartPanel::References refs;
  refs.canvasGroup = root->AddComponent<engine::CanvasGroup>();
  refs.canvasGroup->blocksRaycasts = false;
  engine::Node* window = parent.Parent();
  refs.initPlace = window ? window->Find(kBoardPicturePath) : nullptr;
  if (!refs.initPlace) {
    engine::Log::Warning("[FinishPartPanel] No puzzle board to lift the finished part from; it shows mid-window");
    refs.initPlace = view::AddNode(*root, "InitPlace", kInitPlaceSize, kInitPlaceAt);
  }

  engine::Node* moving = view::AddNode(*root, "ElementsToMove", kInitPlaceSize, kInitPlaceAt);
  refs.elementsToMove = moving;
  engine::Node* shine = AddAround(*moving, "ShineImage", kShineGrow);
  refs.shineImage = shine->AddComponent<engine::Image>("art/collection/frame_shine.svg");
  refs.shineImage->raycastTarget = false;
  engine::Node* frame = AddAround(*moving, "FrameImage", kFrameBorder);
  refs.frameImage = frame->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kGold));
  refs.frameImage->cornerRadius = kFrameBorder;
  refs.frameImage->raycastTarget = false;
  engine::Node* art = view::AddStretched(*moving, "PartImage");
  refs.partImage = art->AddComponent<engine::Image>();
  refs.partImage->raycastTarget = false;
  // The check mark rides on the frame's top-right corner, sized with it.
  engine::Node* check = moving->AddChild("CheckMarkImage");
  check->Transform().SetAnchors({1.0f - kCheckMarkFraction, 1.0f - kCheckMarkFraction}, {1.0f, 1.0f});
  check->Transform().sizeDelta = {};
  check->Transform().anchoredPosition = {kFrameBorder, kFrameBorder};
  refs.checkMarkImage = check->AddComponent<engine::Image>("art/collection/check_mark.svg");
  refs.checkMarkImage->preserveAspect = true;
  refs.checkMarkImage->raycastTarget = false;

  refs.congratulationsPopup = [](engine::Node& popupParent) { return BuildCongratulationsPopup(popupParent); };
  auto* panel = root->AddComponent<FinishPartPanel>(std::move(refs));
  root->SetActive(false);
  return panel;
}

}  // namespace game
