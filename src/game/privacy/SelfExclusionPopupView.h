// The self-exclusion block's look: a dark backdrop over everything and a panel with the shield,
// the explanation, the device id and the copy button.
#pragma once

namespace engine {
class Node;
}

namespace game {

class SelfExclusionPopup;

inline constexpr const char* kSelfExclusionCopiedCaption = "Copied";

// Makes the hidden "SelfExclusionPopup" node stretched over `parent` and returns its behaviour.
SelfExclusionPopup* BuildSelfExclusionPopup(engine::Node& parent);
// The block's entrance.
void PlaySelfExclusionAppear(engine::Node& popup);

}  // namespace game
