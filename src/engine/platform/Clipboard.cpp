/*
 * Copies text to and from SDL's clipboard while video is initialised, and otherwise uses one
 * mutex-guarded string held in the process. Each call chooses afresh, so text set before video
 * starts is not carried over to SDL.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include <mutex>

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct HeadlessClipboard {
  std::mutex mutex;
  std::string text;
};

HeadlessClipboard& Headless() {
  static HeadlessClipboard clipboard;
  return clipboard;
}

bool VideoIsUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

bool SetClipboardText(const std::string& text) {
  if (VideoIsUp()) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warning(std::string("[Clipboard] SDL_SetClipboardText failed: ") + SDL_GetError());
    return false;
  }
  auto& clipboard = Headless();
  std::lock_guard lock(clipboard.mutex);
  clipboard.text = text;
  return true;
}

std::string GetClipboardText() {
  if (VideoIsUp()) {
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    // SDL allocated this buffer, so its text is copied before SDL_free releases it.
    std::string copy(text);
    SDL_free(text);
    return copy;
  }
  auto& clipboard = Headless();
  std::lock_guard lock(clipboard.mutex);
  return clipboard.text;
}

}  // namespace engine
