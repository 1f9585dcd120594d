// Parsing JSON text into an order-keeping document.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Objects and arrays nested deeper than this are refused as malformed. The game's own documents
// (save, catalogue, remote documents) nest a handful of levels; text nested thousands deep would
// overflow the stack of every walk over the document (writing it out, copying, comparing).
inline constexpr int kMaxJsonDepth = 64;

// nullopt on malformed text, or on objects and arrays nested deeper than kMaxJsonDepth; `error` (if
// given) receives the parser's message with its position, or says how deep the limit is.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error = nullptr);

}  // namespace engine
