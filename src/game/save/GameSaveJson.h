// The save record as JSON text: the writer gives the file's exact indented form (members in
// declaration order, enumerations as integers, doubles with a decimal point); the reader takes
// members in any order and any spacing, ignores unknown members and keeps a new record's value for
// a missing (or null) one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/save/GameSave.h"

namespace game {

std::string WriteGameSaveJson(const GameSave& save);

// Nothing when the text is not JSON, not an object, or a member has the wrong type; `error` (when
// given) then says what and where.
std::optional<GameSave> ReadGameSaveJson(std::string_view text, std::string* error = nullptr);

}  // namespace game
