// Writes a mono buffer as a 16-bit PCM WAV file (samples clipped to [-1, 1]).
#pragma once

#include <filesystem>
#include <string>

#include "Synth.h"

namespace sounds {

// False (and `error` set) when the file cannot be written.
bool WriteWav16(const std::filesystem::path& path, const Buffer& buffer, std::string& error);

}  // namespace sounds
