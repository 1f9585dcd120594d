// The built-in default documents of keys 0–6, given to the remote-configuration service before a
// fetch; they apply until a server value has been activated. Keys 7–9 have none.
#pragma once

#include <optional>
#include <string_view>

#include "game/config/ConfigKeys.h"

namespace game {

// The default document's JSON text, or nullopt for a key without one.
std::optional<std::string_view> DefaultRemoteDocument(ConfigKeys key);

}  // namespace game
