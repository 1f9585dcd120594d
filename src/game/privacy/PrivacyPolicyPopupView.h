// The consent panel's look: a dimmed backdrop, the panel with the shield, the privacy text, the
// three document links, the device id with its copy button, and the gold accept button.
#pragma once

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

namespace game {

class PrivacyPolicyPopup;

// The copy button's caption, and what it says for a moment after a copy.
inline constexpr const char* kPrivacyCopyCaption = "Copy ID";
inline constexpr const char* kPrivacyCopiedCaption = "Copied";
inline constexpr int kPrivacyCopiedShowMillis = 1500;

// Makes the "PrivacyPolicyPopup" node stretched over `parent`, hidden, and returns its behaviour.
PrivacyPolicyPopup* BuildPrivacyPolicyPopup(engine::Node& parent);
// The panel's entrance (a short fade of the whole popup and a scale of the panel), and stopping it.
void PlayPrivacyPopupAppear(engine::CanvasGroup* group, engine::Node* panel);
void KillPrivacyPopupAppear(engine::CanvasGroup* group, engine::Node* panel);

}  // namespace game
