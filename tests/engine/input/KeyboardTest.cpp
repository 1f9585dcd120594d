/*
 * Drives a Keyboard with plain key-down and key-up calls and checks which callbacks run, in what
 * order and in what state. Key names come first, because the later journals are written in the
 * names KeyName gives. A callback stays registered only as long as its handle lives, so the tests
 * hold each handle in a local for as long as they expect calls. The last test reaches a keyboard
 * through a Scene instead of making its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/scene/Scene.h"
#include "support/ManualLoop.h"

using namespace engine;

namespace {

struct Journal {
  std::vector<std::string> lines;
  Keyboard::Callback Note(const std::string& what) {
    // The lambda points back at this Journal, so the Journal must still exist when a key event
    // arrives. The label is copied because the argument is a temporary.
    return [this, what](Key key) { lines.push_back(what + ":" + std::string(KeyName(key))); };
  }
};

TEST(KeyNames, RoundTripEveryKeyAndAcceptOtherSpellings) {
  // Walks the enum by number, so each value from Escape to Digit9 needs a name; a gap would stop
  // the test at the ASSERT_NE.
  for (int value = static_cast<int>(Key::Escape); value <= static_cast<int>(Key::Digit9); ++value) {
    const Key key = static_cast<Key>(value);
    const std::string_view name = KeyName(key);
    ASSERT_NE(name, "unknown") << value;
    EXPECT_EQ(KeyFromName(name), key) << name;
  }
  struct Case {
    const char* name;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {"escape", Key::Escape}, {"ESC", Key::Escape}, {"Space", Key::Space}, {"f11", Key::F11},
      {"F11", Key::F11},       {"return", Key::Enter}, {"enter", Key::Enter}, {"a", Key::A},
      {"Z", Key::Z},           {"7", Key::Digit7},   {"", std::nullopt},    {"unknown", std::nullopt},
      {"f13", std::nullopt},   {"spacebar", std::nullopt}, {"ab", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyFromName(c.name), c.key) << '"' << c.name << '"';
}

TEST(Keyboard, AHeldKeyIsOnePressAndOneRelease) {
  Keyboard keys;
  Journal journal;
  auto down = keys.OnKeyDown(journal.Note("down"));
  auto up = keys.OnKeyUp(journal.Note("up"));
  keys.KeyDown(Key::Space);
  keys.KeyDown(Key::Space);  // the system repeating a held key
  keys.KeyDown(Key::Space);
  EXPECT_TRUE(keys.IsDown(Key::Space));
  keys.KeyUp(Key::Space);
  keys.KeyUp(Key::Space);    // not held any more
  keys.KeyUp(Key::Escape);   // never pressed
  keys.KeyDown(Key::Unknown);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"down:space", "up:space"}));
  EXPECT_FALSE(keys.IsDown(Key::Space));
}

TEST(Keyboard, ReleaseAllLiftsEveryHeldKeyAsACancel) {
  Keyboard keys;
  Journal journal;
  auto up = keys.OnKeyUp(journal.Note("up"));
  std::vector<bool> cancelling;
  auto upCancel = keys.OnKeyUp([&](Key) { cancelling.push_back(keys.IsCancelling()); });
  keys.KeyDown(Key::Enter);
  keys.KeyUp(Key::Enter);
  // Drops "up:enter", so the two lines counted below come from ReleaseAll. The cancelling list is
  // kept, which is why it starts with a false for Enter.
  journal.lines.clear();
  keys.KeyDown(Key::Space);
  keys.KeyDown(Key::Left);
  keys.ReleaseAll();
  EXPECT_EQ(cancelling, (std::vector<bool>{false, true, true})) << "only the lifts the player did not make";
  EXPECT_FALSE(keys.IsCancelling());
  EXPECT_EQ(journal.lines.size(), 2u);
  EXPECT_FALSE(keys.IsDown(Key::Space));
  EXPECT_FALSE(keys.IsDown(Key::Left));
  keys.ReleaseAll();
  EXPECT_EQ(journal.lines.size(), 2u);
}

TEST(Keyboard, SubscriptionsEndWithTheirHandleEvenFromInsideACallback) {
  Keyboard keys;
  Journal journal;
  // Declared before it is assigned so that the lambda can capture it and reset the very handle
  // that keeps the lambda registered.
  KeySubscription once;
  once = keys.OnKeyDown([&](Key key) {
    journal.lines.push_back("once:" + std::string(KeyName(key)));
    once.Reset();
  });
  {
    auto scoped = keys.OnKeyDown(journal.Note("scoped"));
    keys.KeyDown(Key::Escape);
  }
  // Without this release the next KeyDown would count as a repeat of a held key, and the journal
  // would stay short even with live subscriptions.
  keys.KeyUp(Key::Escape);
  keys.KeyDown(Key::Escape);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"once:escape", "scoped:escape"}));
  EXPECT_FALSE(once.Active());
}

TEST(Keyboard, AHandleMayOutliveTheKeyboard) {
  KeySubscription handle;
  {
    Keyboard keys;
    handle = keys.OnKeyDown([](Key) {});
    EXPECT_TRUE(handle.Active());
  }
  EXPECT_FALSE(handle.Active());
  handle.Reset();  // nothing left to remove; must not touch the gone keyboard
}

TEST(Keyboard, TheSceneOwnsOneForItsComponents) {
  testing_support::ManualLoop loop;
  Scene scene(loop.scheduler);
  Journal journal;
  auto down = scene.Keys().OnKeyDown(journal.Note("down"));
  scene.Keys().KeyDown(Key::F11);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"down:f11"}));
}

}  // namespace
