// Builds the settings screen: the dimmed background (a button that closes it), the panel with its
// title and close button, the three switch rows and the two link buttons. Hidden until opened.
#pragma once

namespace engine {
class Node;
}

namespace game {

class SettingsView;

// Makes the "SettingsView" node over the whole of `parent`, inactive, and returns its behaviour.
SettingsView* BuildSettingsView(engine::Node& parent);

}  // namespace game
