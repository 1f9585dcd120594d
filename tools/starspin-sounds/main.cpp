// starspin-sounds: synthesises the game's sound cues and music as 16-bit PCM WAV files.
//   starspin-sounds OUTPUT_DIR   writes every cue into OUTPUT_DIR (created when missing)
//   starspin-sounds --list       prints the file names, one a line
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "Cues.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: starspin-sounds OUTPUT_DIR | --list\n";
    return 2;
  }
  const std::string argument = argv[1];
  if (argument == "--list") {
    for (const sounds::CueRecipe& cue : sounds::AllCues()) std::cout << cue.fileName << '\n';
    return 0;
  }
  const std::filesystem::path folder(argument);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "starspin-sounds: cannot create " << folder << ": " << error.message() << '\n';
    return 1;
  }
  for (const sounds::CueRecipe& cue : sounds::AllCues()) {
    std::string writeError;
    if (!sounds::WriteWav16(folder / cue.fileName, cue.make(), writeError)) {
      std::cerr << "starspin-sounds: " << writeError << '\n';
      return 1;
    }
  }
  std::cout << "starspin-sounds: wrote " << sounds::AllCues().size() << " cues to " << folder.string() << '\n';
  return 0;
}
