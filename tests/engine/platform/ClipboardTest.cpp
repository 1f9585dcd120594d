/*
 * Checks that clipboard text goes through SDL while its video subsystem is up and through a
 * separate in-process buffer while it is down.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/platform/Clipboard.h"

using namespace engine;

TEST(ClipboardTest, HeadlessRunsKeepTheTextInProcess) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "this case needs video down";
  const std::string texts[] = {"promo-CODE-42", "", "multi\nline ünïcödé"};
  for (const auto& text : texts) {
    EXPECT_TRUE(SetClipboardText(text));
    EXPECT_EQ(GetClipboardText(), text);
  }
}

TEST(ClipboardTest, UsesSdlWhileVideoIsUp) {
  // Fills the in-process buffer first, so the last check can show that the SDL copy did not
  // replace it.
  SetClipboardText("headless text");
  // The overwrite flag 0 keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();

  EXPECT_TRUE(SetClipboardText("copied while windowed"));
  char* sdlText = SDL_GetClipboardText();
  const std::string seenBySdl = sdlText ? sdlText : "";
  SDL_free(sdlText);
  // Read before video goes down, since afterwards the same call answers from the in-process
  // buffer.
  const std::string seenByUs = GetClipboardText();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);

  EXPECT_EQ(seenBySdl, "copied while windowed");
  EXPECT_EQ(seenByUs, "copied while windowed");
  EXPECT_EQ(GetClipboardText(), "headless text") << "the headless buffer is separate";
}
