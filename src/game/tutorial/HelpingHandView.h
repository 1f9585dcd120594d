// Builds the tutorial's pointing hand: the hand sprite, its touch ripples, the three points the
// gestures act on and the four designed gestures (tap, double tap, press and hold, drag).
#pragma once

namespace engine {
class Node;
}

namespace game {

class HelpingHand;

// A "HelpingHand" node over the whole of `parent`, inactive until a gesture starts.
HelpingHand* BuildHelpingHand(engine::Node& parent);

}  // namespace game
