// Reading members of a JSON object leniently: names match without regard to ASCII case (an exact
// match wins), and the typed getters fall back to a default for a missing or null member. Numbers
// and booleans written as strings ("12", "0.5", "true") are accepted; any other type mismatch is
// reported, into `error` when given, else as a warning line in the log, and the default is used.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

const nlohmann::ordered_json* FindMember(const nlohmann::ordered_json& object,
                                         std::string_view name);

int GetInt(const nlohmann::ordered_json& object, std::string_view name, int fallback,
           std::string* error = nullptr);
double GetDouble(const nlohmann::ordered_json& object, std::string_view name, double fallback,
                 std::string* error = nullptr);
std::string GetString(const nlohmann::ordered_json& object, std::string_view name,
                      std::string fallback, std::string* error = nullptr);
bool GetBool(const nlohmann::ordered_json& object, std::string_view name, bool fallback,
             std::string* error = nullptr);

}  // namespace engine
