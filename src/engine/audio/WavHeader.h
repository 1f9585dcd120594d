// A small RIFF/WAVE header reader: format and length of a PCM (or float) WAV file, read without
// decoding the samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct WavInfo {
  std::uint16_t formatTag = 0;  // 1 PCM, 3 IEEE float, 0xFFFE extensible
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;
  std::uint16_t blockAlign = 0;     // bytes per frame (all channels)
  std::uint32_t dataBytes = 0;      // sample bytes present in the file
  double LengthSeconds() const;
};

// nullopt when the bytes are not a well-formed WAV header; `error` (if given) says why.
std::optional<WavInfo> ParseWavHeader(std::span<const std::uint8_t> bytes,
                                      std::string* error = nullptr);
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
