// Builds the loading screen: the night-sky backdrop, the gold title, the bar and the line under
// it, the play group (play button and consent checkbox, hidden) and the privacy popup above all.
#pragma once

namespace engine {
class Node;
}

namespace game {

class LoaderWindow;

// Makes the "LoaderWindow" node covering the whole canvas and returns its behaviour.
LoaderWindow* BuildLoaderWindow(engine::Node& parent);

}  // namespace game
