// Builds small WAV files for audio tests: a RIFF header, optional extra chunks, PCM samples.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

// Tests fill this by position, as in {1, 22050, 16, 0, ""}, so the field order matters. MakeWav
// writes samples of one or two bytes, so bitsPerSample must be 8 or 16.
struct WavSpec {
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 22050;
  std::uint16_t bitsPerSample = 16;
  std::uint32_t frames = 11025;  // half a second at 22050 Hz
  std::string extraChunkBeforeData;  // body of a "LIST" chunk placed between fmt and data
};

// WAV numbers are little-endian: 22050 is 0x5622 and goes out as 22 56.
inline void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xff));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The tag must have at least four characters, hence the trailing space in "fmt ".
inline void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A sine tone, so a played file is audible if routed to real hardware.
inline std::vector<std::uint8_t> MakeWav(const WavSpec& format) {
  // For 16-bit stereo this gives 2 bytes per sample and 4 per frame, so 44100 frames take 176400
  // bytes.
  const std::uint16_t bytesPerSample = format.bitsPerSample / 8;
  const std::uint16_t blockAlign = static_cast<std::uint16_t>(format.channels * bytesPerSample);
  const std::uint32_t dataBytes = format.frames * blockAlign;
  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  PutU32(out, 0);  // patched below
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  // A plain PCM format body is 16 bytes long, and the format code 1 that follows means PCM.
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, format.channels);
  PutU32(out, format.sampleRate);
  PutU32(out, format.sampleRate * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, format.bitsPerSample);
  if (!format.extraChunkBeforeData.empty()) {
    PutTag(out, "LIST");
    PutU32(out, static_cast<std::uint32_t>(format.extraChunkBeforeData.size()));
    for (char c : format.extraChunkBeforeData) out.push_back(static_cast<std::uint8_t>(c));
    // RIFF chunks start at even offsets. The pad byte isn't counted in the chunk's size: "INFOabc"
    // declares 7 bytes but occupies 8.
    if (format.extraChunkBeforeData.size() % 2 == 1) out.push_back(0);
  }
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (std::uint32_t frame = 0; frame < format.frames; ++frame) {
    const double sample = std::sin(2.0 * 3.14159265358979 * 440.0 * frame / format.sampleRate) * 0.2;
    for (std::uint16_t channel = 0; channel < format.channels; ++channel) {
      if (bytesPerSample == 1) {
        // 8-bit WAV samples are unsigned around 128, so this tone stays between 102 and 153.
        out.push_back(static_cast<std::uint8_t>(128 + sample * 127));
      } else {
        // The value passes through a signed type first, because converting a negative double
        // directly to an unsigned type is undefined.
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)));
      }
    }
  }
  // The RIFF size leaves out its own tag and size field, 8 bytes. The default file has 44 header
  // bytes and 22050 of samples, so 22094 in all and 22086 here.
  const std::uint32_t riffSize = static_cast<std::uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riffSize >> (8 * i));
  return out;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::filesystem::path WriteWav(const std::filesystem::path& path, const WavSpec& format = {}) {
  WriteBytes(path, MakeWav(format));
  return path;
}

}  // namespace audio_test
