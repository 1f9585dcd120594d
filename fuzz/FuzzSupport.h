// What the fuzz targets share: a quiet log, the shipped content, a fresh data folder per input, and
// a headless boot followed by a player's moves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace fuzz {

// Once per process: no console lines (the fuzzer's own output stays readable).
void QuietLog();

std::string_view AsText(const std::uint8_t* data, std::size_t size);

// The shipped content folder, found as the game finds it.
const std::filesystem::path& Content();

// An empty folder of this process's own, the same path every time.
const std::filesystem::path& FreshDataFolder();

// Boots a headless game with saving on over `dataFolder` (whatever save is in it) and the remote
// documents given (keys left out take their defaults), then plays `moves` moves.
void BootAndPlay(const std::filesystem::path& dataFolder, const std::map<std::string, std::string>& documents,
                 int moves);

// Stops the process with a message: a broken property is a finding.
[[noreturn]] void Fail(const char* what);

}  // namespace fuzz
