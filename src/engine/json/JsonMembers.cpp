#include "engine/json/JsonMembers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/platform/FloatChars.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Plain ASCII arithmetic keeps the result independent of the locale and leaves the bytes of
// multi-byte UTF-8 characters unchanged.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

std::string_view TrimAscii(std::string_view text) {
  const char* spaces = " \t\r\n";
  const auto first = text.find_first_not_of(spaces);
  // Blank text has nothing to keep; without this return, substr would be given npos and throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

// A whole finite number written as text, or nullopt.
std::optional<double> NumberFromText(std::string_view text) {
  text = TrimAscii(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, status] = engine::FloatFromChars(text.data(), text.data() + text.size(), value);
  if (text.empty() || status != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> NumberFrom(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return NumberFromText(value.get_ref<const std::string&>());
  return std::nullopt;
}

// Returns the fallback so that a getter can report and return in one statement. For a member
// "count" holding true, GetInt produces "member 'count' is boolean true, not an integer in range;
// using the default".
template <typename T>
T Mismatch(std::string_view name, const Json& value, const char* wanted, T fallback,
           std::string* error) {
  std::string message = "member '" + std::string(name) + "' is " + std::string(value.type_name());
  // Objects and arrays are described by type alone, which keeps their whole content out of the
  // message.
  if (value.is_primitive()) message += " " + value.dump();
  message += ", not " + std::string(wanted) + "; using the default";
  if (error) {
    *error = message;
  } else {
    Log::Warning("[Json] " + message);
  }
  return fallback;
}

// Present and not null.
const Json* ValueOf(const Json& object, std::string_view name) {
  const Json* member = FindMember(object, name);
  return (member && !member->is_null()) ? member : nullptr;
}

}  // namespace

const Json* FindMember(const Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  if (auto exact = object.find(name); exact != object.end()) return &*exact;
  // Without an exact match the first one in document order wins: "id" looked up in {"ID": 1, "Id":
  // 2} finds 1.
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (EqualsIgnoringAsciiCase(it.key(), name)) return &it.value();
  }
  return nullptr;
}

int GetInt(const Json& object, std::string_view name, int fallback, std::string* error) {
  const Json* value = ValueOf(object, name);
  if (!value) return fallback;
  if (value->is_number_integer()) {
    // Signed and unsigned storage both fit in a 64-bit check once read as the matching type.
    if (value->is_number_unsigned()) {
      const auto number = value->get<std::uint64_t>();
      // An unsigned value needs no lower bound. With a 32-bit int, 3000000000 fails this test and
      // is reported below.
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return static_cast<int>(number);
      }
    } else {
      const auto number = value->get<std::int64_t>();
      if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        return static_cast<int>(number);
      }
    }
    return Mismatch(name, *value, "an integer in range", fallback, error);
  }
  const auto number = NumberFrom(*value);
  // 3.0 and "3" both give 3, while 2.5 fails the trunc test. The range is tested before the cast
  // because converting a double outside int's range is undefined.
  if (number && std::trunc(*number) == *number && *number >= std::numeric_limits<int>::min() &&
      *number <= std::numeric_limits<int>::max()) {
    return static_cast<int>(*number);
  }
  return Mismatch(name, *value, "an integer in range", fallback, error);
}

double GetDouble(const Json& object, std::string_view name, double fallback, std::string* error) {
  const Json* value = ValueOf(object, name);
  if (!value) return fallback;
  if (auto number = NumberFrom(*value)) return *number;
  return Mismatch(name, *value, "a number", fallback, error);
}

std::string GetString(const Json& object, std::string_view name, std::string fallback,
                      std::string* error) {
  const Json* value = ValueOf(object, name);
  if (!value) return fallback;
  // Numbers and booleans are not turned into text; 5 is reported as a mismatch.
  if (value->is_string()) return value->get<std::string>();
  return Mismatch(name, *value, "a string", std::move(fallback), error);
}

bool GetBool(const Json& object, std::string_view name, bool fallback, std::string* error) {
  const Json* value = ValueOf(object, name);
  if (!value) return fallback;
  if (value->is_boolean()) return value->get<bool>();
  // Text is trimmed and its case ignored, so " True " gives true, but "1" and the number 1 are
  // mismatches.
  if (value->is_string()) {
    const std::string_view text = TrimAscii(value->get_ref<const std::string&>());
    if (EqualsIgnoringAsciiCase(text, "true")) return true;
    if (EqualsIgnoringAsciiCase(text, "false")) return false;
  }
  return Mismatch(name, *value, "a boolean", fallback, error);
}

}  // namespace engine
