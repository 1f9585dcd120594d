/*
 * Wraps the JSON library's throwing parser so that callers get an empty optional and a message
 * instead of an exception.
 */
#include "engine/json/JsonParse.h"

namespace engine {

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error) {
  try {
    return nlohmann::ordered_json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

}  // namespace engine
