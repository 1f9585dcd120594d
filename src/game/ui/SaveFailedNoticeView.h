// The save-failed notice's look: a dark rounded band with the sentence in it, above the tab bar,
// hidden until a save fails.
#pragma once

namespace engine {
class Node;
}

namespace game {

class SaveFailedNotice;

SaveFailedNotice* BuildSaveFailedNotice(engine::Node& parent);

}  // namespace game
