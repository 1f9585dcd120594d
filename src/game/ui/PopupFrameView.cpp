/*
 * Builds the common body of a popup in code: a stretched root, an optional backdrop, and a centred
 * panel with title, text, and optional icon and close button. BuildPopupFrame returns pointers to
 * these parts in a PopupFrame; a popup's view then places its buttons on the panel at the heights
 * PopupButtonRowY gives. PlayPopupAppear animates the finished panel. Positions are measured from
 * the centre of the parent with y pointing up, so the top edge of a panel is at plus half its
 * height and the bottom edge at minus half.
 */
#include "game/ui/PopupFrameView.h"

#include <utility>

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/tween/Factories.h"
#include "game/ui/Theme.h"

namespace game {
namespace {

constexpr float kEdgeWidth = 6.0f;
constexpr float kIconSize = 200.0f;
constexpr float kCloseSize = 104.0f;
constexpr float kCloseInset = 76.0f;
constexpr float kSidePadding = 70.0f;
constexpr float kStartScale = 0.86f;
constexpr const char* kCloseSprite = "art/ui/popup_close.svg";

// Both anchors sit at the parent's middle, so `position` is an offset from there and `size` does
// not change when the parent is resized.
engine::Node* AddCentred(engine::Node& parent, const char* name, engine::Vec2 size, engine::Vec2 position) {
  engine::Node* node = parent.AddChild(name);
  node->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node->Transform().SetSize(size);
  node->Transform().anchoredPosition = position;
  return node;
}

engine::Image* AddRounded(engine::Node& node, unsigned colour, float radius, bool takesTaps) {
  auto* image = node.AddComponent<engine::Image>("", engine::Color::FromHex(colour));
  image->cornerRadius = radius;
  image->raycastTarget = takesTaps;
  return image;
}

engine::Text* AddLabel(engine::Node& parent, const char* name, std::string text, float size, unsigned colour,
                       engine::Vec2 box, engine::Vec2 position, bool bold) {
  engine::Node* node = AddCentred(parent, name, box, position);
  auto* label = node->AddComponent<engine::Text>(std::move(text), size);
  label->color = engine::Color::FromHex(colour);
  label->bold = bold;
  label->wrap = true;
  return label;
}

// Makes two siblings under the panel: the lip, then the button node that carries the click. Only
// the button's rounded image takes taps; the lip is made with taps off, so the strip showing below
// the button does not count as part of it.
engine::Button* AddCaptionButton(engine::Node& panel, const char* name, const std::string& caption,
                                 engine::Vec2 position, float width, unsigned fill, unsigned shadow,
                                 unsigned ink) {
  const engine::Vec2 size{width, theme::kButtonHeight};
  // The darker lip under the button gives it depth; the button itself sits on top.
  engine::Node* lip = AddCentred(panel, "Shadow", size, position + engine::Vec2{0.0f, -10.0f});
  // The lip's name is the button's name plus "Shadow", and SetCaptionButtonShown finds it by that
  // name. Change the two together, and keep button names unique within a panel.
  lip->SetName(std::string(name) + "Shadow");
  AddRounded(*lip, shadow, theme::kButtonRadius, false);
  engine::Node* node = AddCentred(panel, name, size, position);
  AddRounded(*node, fill, theme::kButtonRadius, true);
  engine::Node* label = node->AddChild("Label");
  label->Transform().Stretch();
  auto* text = label->AddComponent<engine::Text>(caption, theme::kButtonSize);
  text->color = engine::Color::FromHex(ink);
  text->bold = true;
  return node->AddComponent<engine::Button>();
}

}  // namespace

PopupFrame BuildPopupFrame(engine::Node& parent, const PopupFrameLook& look) {
  PopupFrame frame;
  frame.root = parent.AddChild(look.name);
  frame.root->Transform().Stretch();
  // The backdrop is added before the panel so that it lies beneath it. Without ownBackdrop the
  // frame has none of its own and `frame.backdrop` is not set here.
  if (look.ownBackdrop) {
    frame.backdrop = frame.root->AddChild("Blend");
    frame.backdrop->Transform().Stretch();
    frame.backdrop->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kBackdrop, theme::kBackdropAlpha));
  }

  const engine::Vec2 size = look.panelSize;
  frame.panel = AddCentred(*frame.root, "Panel", size, {});
  // The group lets PlayPopupAppear fade the panel with everything in it through one alpha.
  frame.panelGroup = frame.panel->AddComponent<engine::CanvasGroup>();
  // The panel takes the taps that land on it, so they never reach the backdrop below.
  engine::Image* body = AddRounded(*frame.panel, theme::kPanel, theme::kPanelRadius, true);
  body->outlineColor = engine::Color::FromHex(theme::kPanelEdge);
  body->outlineWidth = kEdgeWidth;

  // For a panel of 900 by 1000, top is 500, the text is 760 wide and the title is centred at 390
  // when there is no icon.
  const float top = size.y * 0.5f;
  const float textWidth = size.x - 2 * kSidePadding;
  float titleY = top - 110.0f;
  if (!look.iconSprite.empty()) {
    engine::Node* icon = AddCentred(*frame.panel, "Icon", {kIconSize, kIconSize}, {0.0f, top - 60.0f - kIconSize * 0.5f});
    frame.icon = icon->AddComponent<engine::Image>(look.iconSprite);
    frame.icon->preserveAspect = true;
    frame.icon->raycastTarget = false;
    // The icon pushes the title down. With top at 500 the icon is centred at 340 and reaches from
    // 440 to 240, and the title's centre moves to 170.
    titleY = top - 60.0f - kIconSize - 70.0f;
  }
  frame.title = AddLabel(*frame.panel, "Title", look.title, theme::kHeadingSize, theme::kGold,
                         {textWidth, theme::kHeadingSize * 1.5f}, {0.0f, titleY}, true);
  frame.title->shadowColor = engine::Color::FromHex(theme::kNightDeep, 0.8f);
  frame.title->shadowOffset = {0.0f, -4.0f};
  // The body fills the space between the title and the two button rows at the bottom.
  const float bodyTop = titleY - theme::kHeadingSize * 0.75f - 24.0f;
  const float bodyBottom = -top + 2 * theme::kButtonHeight + 60.0f;
  // The height never falls below 80, even on a panel too short for its content. The box hangs from
  // bodyTop, because its centre is half its height below that, so a raised minimum extends it
  // downwards and leaves the title clear.
  const float bodyHeight = bodyTop - bodyBottom > 80.0f ? bodyTop - bodyBottom : 80.0f;
  frame.body = AddLabel(*frame.panel, "Body", look.body, theme::kBodySize, theme::kLavender,
                        {textWidth, bodyHeight}, {0.0f, bodyTop - bodyHeight * 0.5f}, false);
  frame.body->verticalAlign = engine::VerticalAlign::Top;

  if (look.closeButton) {
    // On a 900 by 1000 panel the button is centred at {374, 424}; being 104 wide, it ends 24 short
    // of the panel's right and top edges.
    engine::Node* close =
        AddCentred(*frame.panel, "CloseButton", {kCloseSize, kCloseSize}, {size.x * 0.5f - kCloseInset, top - kCloseInset});
    // A radius of half the size makes the square a circle. This image takes the taps, while the
    // mark on top has them switched off and lets them through to it.
    engine::Image* closeLook = AddRounded(*close, theme::kPanelRaised, kCloseSize * 0.5f, true);
    closeLook->outlineColor = engine::Color::FromHex(theme::kPanelEdge);
    closeLook->outlineWidth = 4.0f;
    engine::Node* mark = AddCentred(*close, "Mark", {kCloseSize * 0.5f, kCloseSize * 0.5f}, {});
    auto* markImage = mark->AddComponent<engine::Image>(kCloseSprite);
    markImage->preserveAspect = true;
    markImage->raycastTarget = false;
    frame.closeButton = close->AddComponent<engine::Button>();
  }
  return frame;
}

// Rows count upwards from 0 at the bottom, and the result is the centre of a button in that row.
// If kButtonHeight were 120, a panel 1000 high would give -370 for row 0 and -214 for row 1. The
// panel must exist, as it is not checked here.
float PopupButtonRowY(const PopupFrame& frame, int row) {
  const float bottom = -frame.panel->Transform().Size().y * 0.5f;
  return bottom + 70.0f + theme::kButtonHeight * 0.5f + static_cast<float>(row) * (theme::kButtonHeight + 36.0f);
}

// Primary and secondary buttons differ only in their fill, lip and caption colours.
engine::Button* AddPrimaryButton(engine::Node& panel, const char* name, const std::string& caption,
                                 engine::Vec2 position, float width) {
  return AddCaptionButton(panel, name, caption, position, width, theme::kGold, theme::kGoldDeep, theme::kInk);
}

engine::Button* AddSecondaryButton(engine::Node& panel, const char* name, const std::string& caption,
                                   engine::Vec2 position, float width) {
  return AddCaptionButton(panel, name, caption, position, width, theme::kPanelRaised, theme::kNightDeep,
                          theme::kLavender);
}

// The lip is a sibling of the button, not its child, so it has to be switched separately or it
// would stay visible alone. A null button, or one without a node, is ignored.
void SetCaptionButtonShown(engine::Button* button, bool shown) {
  engine::Node* node = button ? button->GetNode() : nullptr;
  if (!node) return;
  node->SetActive(shown);
  if (engine::Node* parent = node->Parent())
    if (engine::Node* lip = parent->Find(node->Name() + "Shadow")) lip->SetActive(shown);
}

void PlayPopupAppear(const PopupFrame& frame) {
  if (!frame.panel) return;
  // The small scale and zero alpha are set before the tweens start, since each tween is given only
  // its end value. OutBack overshoots full size a little before settling, and the fade takes 0.8
  // of the time, so the panel is opaque before it comes to rest.
  frame.panel->Transform().localScale = {kStartScale, kStartScale};
  engine::tween::Scale(frame.panel, 1.0f, kPopupAppearSeconds)->SetEase(engine::Ease::OutBack);
  if (frame.panelGroup) {
    frame.panelGroup->alpha = 0.0f;
    engine::tween::Fade(frame.panelGroup, 1.0f, kPopupAppearSeconds * 0.8)->SetEase(engine::Ease::OutQuad);
  }
}

}  // namespace game
