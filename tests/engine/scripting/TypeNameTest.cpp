/*
 * Checks that a component's short type name comes from its dynamic type and that the text step
 * behind it removes namespaces, also inside template arguments.
 */
#include <gtest/gtest.h>

#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scripting/TypeName.h"

namespace game_test {
class SpinButton : public engine::Component {};
template <class T>
class Holder : public engine::Component {};
}  // namespace game_test

namespace {
class LocalProbe : public engine::Component {};
}  // namespace

TEST(TypeName, ComesFromTheDynamicTypeWithoutNamespaces) {
  engine::Button button;
  game_test::SpinButton spin;
  LocalProbe probe;
  game_test::Holder<engine::Button> holder;
  // Typed as the base, so a name taken from the static type would give "Component".
  const engine::Component* asBase = &spin;
  EXPECT_EQ(engine::ShortTypeNameOf(button), "Button");
  EXPECT_EQ(engine::ShortTypeNameOf(*asBase), "SpinButton");
  EXPECT_EQ(engine::ShortTypeNameOf(probe), "LocalProbe");
  EXPECT_EQ(engine::ShortTypeNameOf(holder), "Holder<Button>");
}

TEST(TypeName, StripsEveryQualifier) {
  struct Case {
    const char* demangled;
    const char* expected;
  };
  // Plain strings, so the stripping is tested apart from how a compiler spells names. An anonymous
  // namespace has a space and brackets in its qualifier, and each template argument is stripped by
  // itself.
  const Case cases[] = {
      {"Plain", "Plain"},
      {"a::b::C", "C"},
      {"(anonymous namespace)::Probe", "Probe"},
      {"game::(anonymous namespace)::Probe", "Probe"},
      {"engine::Map<std::string, game::Item>", "Map<string, Item>"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::StripNamespaces(c.demangled), c.expected) << c.demangled;
}
