// The readable name of a C++ type for scene dumps and input scripts: demangled from RTTI, with
// namespaces left out, so that no component has to declare its name (engine::Button is "Button",
// game::SpinButton is "SpinButton", a template keeps its arguments: "Holder<Button>").
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

std::string ShortTypeName(const std::type_info& type);
// Drops every namespace qualifier from a demangled name.
std::string StripNamespaces(std::string_view demangled);

template <class T>
std::string ShortTypeNameOf(const T& object) {
  return ShortTypeName(typeid(object));
}

}  // namespace engine
