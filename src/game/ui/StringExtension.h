// Text helpers for screens.
#pragma once

#include <string>

namespace game::StringExtension {

// Puts `str` on the system clipboard; a failure is logged. Returns whether it worked.
bool CopyToClipboard(const std::string& str);

}  // namespace game::StringExtension
