// Copies of saves that could not be read, kept beside the save so that a player's progress can
// still be recovered by hand. Each copy has its own name, the save's name followed by
// ".unreadable-" and the UTC moment it was kept ("gameSave.dat.unreadable-20260101T000000Z", with
// "-01", "-02", … for more in the same second), so a later unreadable save never replaces an earlier
// copy; only the newest few are kept.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/TimeSource.h"

namespace game {

// The copy's name for a save kept at `when` (before any same-second number).
std::filesystem::path UnreadableCopyPath(const std::filesystem::path& savePath, engine::UtcTime when);

// Copies `savePath` under a name of its own, then removes the oldest copies beyond `keepAtMost`.
// The path of the copy, or nothing (and `error` says why) when the save could not be copied.
std::optional<std::filesystem::path> KeepUnreadableCopy(const std::filesystem::path& savePath,
                                                        engine::UtcTime when, std::size_t keepAtMost,
                                                        std::string& error);

// The copies kept of `savePath`, oldest first (a copy from before copies had their own names,
// plain ".unreadable", counts as the oldest).
std::vector<std::filesystem::path> UnreadableCopiesOf(const std::filesystem::path& savePath);

}  // namespace game
