// Reading a whole file as text (bytes as they are, no newline translation).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// nullopt when the file is missing, is not a regular file or cannot be read; `error` says which.
std::optional<std::string> ReadFileText(const std::filesystem::path& path,
                                        std::string* error = nullptr);

}  // namespace engine
