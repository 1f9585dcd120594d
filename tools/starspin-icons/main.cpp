// starspin-icons: rasterises the game's icon (an SVG) into the PNG sizes a desktop's icon theme
// looks for: starspin-icons ICON.svg OUT_DIR SIZE... writes OUT_DIR/SIZExSIZE/apps/starspin.png
// for each SIZE. The build runs it so the installed icons always match the game's own art.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr int kSmallestSize = 16;
constexpr int kLargestSize = 1024;

// The whole text must be one number in range: "48" passes, "48px" leaves `end` at the "p" and
// fails, and a number too big for an int sets `error`. `size` can be changed even when this
// returns false, as with "8".
bool ParseSize(std::string_view text, int& size) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  return error == std::errc() && end == text.data() + text.size() && size >= kSmallestSize &&
         size <= kLargestSize;
}

bool WriteIcon(const std::string& svgPath, const std::filesystem::path& outDir, int size) {
  SDL_RWops* file = SDL_RWFromFile(svgPath.c_str(), "rb");
  if (!file) {
    std::fprintf(stderr, "starspin-icons: cannot open %s: %s\n", svgPath.c_str(), SDL_GetError());
    return false;
  }
  // The drawing is rasterised afresh at each size, not scaled from another bitmap. The load leaves
  // the stream open, so it is closed below before the result is checked.
  SDL_Surface* raster = IMG_LoadSizedSVG_RW(file, size, size);
  SDL_RWclose(file);
  if (!raster) {
    std::fprintf(stderr, "starspin-icons: cannot rasterise %s: %s\n", svgPath.c_str(), IMG_GetError());
    return false;
  }
  const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
  const std::filesystem::path folder = outDir / sizeName / "apps";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string target = (folder / "starspin.png").string();
  // When the folder could not be made, `&&` skips the save.
  const bool written = !ec && IMG_SavePNG(raster, target.c_str()) == 0;
  if (!written) std::fprintf(stderr, "starspin-icons: cannot write %s: %s\n", target.c_str(), IMG_GetError());
  SDL_FreeSurface(raster);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: starspin-icons ICON.svg OUT_DIR SIZE...\n");
    return 2;
  }
  // The result is a mask of the formats that loaded, so 0 means no PNG.
  if (IMG_Init(IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "starspin-icons: SDL_image has no PNG support: %s\n", IMG_GetError());
    return 1;
  }
  bool allWritten = true;
  for (int i = 3; i < argc; ++i) {
    int size = 0;
    // Sizes are checked as the loop reaches them: "16 8" writes the 16x16 icon, then stops with
    // status 2.
    if (!ParseSize(argv[i], size)) {
      std::fprintf(stderr, "starspin-icons: bad size %s (a whole number from %d to %d)\n", argv[i], kSmallestSize,
                   kLargestSize);
      return 2;
    }
    // WriteIcon stands left of `&&` so that one failed size does not keep the later ones from
    // being written.
    allWritten = WriteIcon(argv[1], argv[2], size) && allWritten;
  }
  IMG_Quit();
  return allWritten ? 0 : 1;
}
