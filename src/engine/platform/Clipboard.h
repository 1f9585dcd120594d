// The system copy buffer: SDL's clipboard while the video subsystem is up; in headless runs an
// in-process buffer stands in, so copy and paste still round-trip.
#pragma once

#include <string>

namespace engine {

bool SetClipboardText(const std::string& text);
std::string GetClipboardText();

}  // namespace engine
