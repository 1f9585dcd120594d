/*
 * Passes text to the engine's clipboard call and turns a failure into a logged warning and a false
 * result.
 */
#include "game/ui/StringExtension.h"

#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"

namespace game::StringExtension {

bool CopyToClipboard(const std::string& str) {
  if (engine::SetClipboardText(str)) return true;
  engine::Log::Warning("[StringExtension] The text could not be put on the clipboard");
  return false;
}

}  // namespace game::StringExtension
