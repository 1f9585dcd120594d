/*
 * Builds the notice as a stretched node holding a band, with an accent bar and a wrapping label
 * inside, and attaches the component that shows and hides the band.
 */
#include "game/ui/SaveFailedNoticeView.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/ui/SaveFailedNotice.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kSize{960.0f, 200.0f};
constexpr engine::Vec2 kPosition{0.0f, -470.0f};

}  // namespace

SaveFailedNotice* BuildSaveFailedNotice(engine::Node& parent) {
  engine::Node* node = view::AddStretched(parent, "SaveFailedNotice");
  engine::Node* band = view::AddBox(*node, "Band", kSize, kPosition, theme::kNightDeep, theme::kPanelRadius, 0.92f)->GetNode();
  // With a band of 960 by 200, the bar is 152 high and sits at x = -480 + 30 = -450, just inside
  // the left edge.
  view::AddBox(*band, "Accent", {12.0f, kSize.y - 48.0f}, {-kSize.x / 2.0f + 30.0f, 0.0f}, theme::kDanger, 6.0f);
  engine::Text* text = view::AddText(*band, "Text", "", theme::kCaptionSize, theme::kLavender,
                                     {kSize.x - 110.0f, kSize.y - 30.0f}, {20.0f, 0.0f});
  text->wrap = true;
  return node->AddComponent<SaveFailedNotice>(band, text);
}

}  // namespace game
