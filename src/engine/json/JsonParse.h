// Parsing JSON text into an order-keeping document.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// nullopt on malformed text; `error` (if given) receives the parser's message with its position.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error = nullptr);

}  // namespace engine
