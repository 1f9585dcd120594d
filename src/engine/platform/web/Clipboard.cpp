// The browser's clipboard. Writing goes to navigator.clipboard (the page must have the focus, as
// it has while the player taps Copy); reading the system clipboard needs the player's permission
// and answers later, so the text this page copied last is what it reads back.
#include "engine/platform/Clipboard.h"

#include <emscripten.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// clang-format off
EM_JS(int, WriteBrowserClipboard, (const char* text), {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
  navigator.clipboard.writeText(UTF8ToString(text)).catch(function (error) {
    console.warn('[Clipboard] The browser refused the copy: ' + error);
  });
  return 1;
});
// clang-format on

std::string& LastCopied() {
  static std::string text;
  return text;
}

}  // namespace

bool SetClipboardText(const std::string& text) {
  LastCopied() = text;
  if (WriteBrowserClipboard(text.c_str()) != 0) return true;
  Log::Warning("[Clipboard] This browser gives the page no clipboard");
  return false;
}

std::string GetClipboardText() { return LastCopied(); }

}  // namespace engine
