#include "engine/json/JsonParse.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct NestedTooDeep {};

// Called by the parser for every token; `depth` is the number of containers already open, so a
// container opening at depth kMaxJsonDepth would be one level too many. Throwing ends the parse
// at once, before the deeper levels are ever read.
bool CountDepth(int depth, Json::parse_event_t event, Json&) {
  const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
  if (opens && depth >= kMaxJsonDepth) throw NestedTooDeep{};
  return true;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  try {
    return Json::parse(text.begin(), text.end(), CountDepth);
  } catch (const nlohmann::json::exception& failure) {
    if (error) *error = failure.what();
  } catch (const NestedTooDeep&) {
    if (error) *error = "objects and arrays nested over the limit of " + std::to_string(kMaxJsonDepth) + " levels";
  }
  return std::nullopt;
}

}  // namespace engine
