/*
 * Gets a type's short name by demangling its RTTI name and then copying it in one pass, taking
 * back each qualifier when the "::" after it is met.
 */
#include "engine/scripting/TypeName.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// std::isalnum is undefined for negative values, hence the cast.
bool IsIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace

std::string StripNamespaces(std::string_view demangled) {
  constexpr std::string_view kAnonymous = "(anonymous namespace)::";
  std::string result;
  result.reserve(demangled.size());
  for (std::size_t i = 0; i < demangled.size();) {
    // Skipped whole, since the step back below would stop at its ')'.
    if (demangled.substr(i, kAnonymous.size()) == kAnonymous) {
      i += kAnonymous.size();
      continue;
    }
    // In "game::Holder<engine::Button>" the step back over "engine" stops at '<', which leaves
    // "Holder<Button>".
    if (demangled.substr(i, 2) == "::") {
      // Drop the qualifier just written: the identifier before the "::".
      while (!result.empty() && IsIdentifierChar(result.back())) result.pop_back();
      i += 2;
      continue;
    }
    result.push_back(demangled[i]);
    ++i;
  }
  return result;
}

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, so the result is released with std::free. If it fails,
  // the raw name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return StripNamespaces(status == 0 && demangled ? demangled.get() : type.name());
}

}  // namespace engine
