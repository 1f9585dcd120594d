/*
 * Turns a response body into a key-to-text map, or into nullopt with a reason when it does not
 * parse or its top level is not an object.
 */
#include "sdk/remote_config/FetchedDocuments.h"

#include "engine/json/JsonParse.h"

namespace sdk {

std::optional<std::map<std::string, std::string>> ParseFetchedDocuments(std::string_view body,
                                                                        std::string& error) {
  std::string parseError;
  const auto document = engine::ParseJson(body, &parseError);
  if (!document) {
    error = "the body is not JSON: " + parseError;
    return std::nullopt;
  }
  if (!document->is_object()) {
    error = std::string("the body is a JSON ") + document->type_name() + ", not an object";
    return std::nullopt;
  }
  std::map<std::string, std::string> documents;
  for (auto it = document->begin(); it != document->end(); ++it) {
    const auto& value = it.value();
    // {"a":"x","b":{"n":1}} gives a = x, without quotes, and b = {"n":1}. The replace handler
    // substitutes invalid UTF-8, where dump would throw by default.
    documents[it.key()] =
        value.is_string() ? value.get<std::string>()
                          : value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
  return documents;
}

}  // namespace sdk
