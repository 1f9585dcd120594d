/*
 * Exercises the pause state and its listener list. NotifyPause calls the listeners in the order
 * they were added, but only when the value differs from the current one. Listeners may add, remove
 * or notify from inside a call, and the tests fix what the round in progress does then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/AppLifecycle.h"

using namespace engine;

TEST(AppLifecycleTest, RepeatedNotificationsAreCollapsed) {
  AppLifecycle lifecycle;
  std::vector<bool> heard;
  lifecycle.AddPauseListener([&](bool paused) { heard.push_back(paused); });

  // The lifecycle starts unpaused, so the leading false is dropped, as are the repeats: six
  // notifications reach the listener as three.
  for (bool paused : {false, true, true, false, false, true}) lifecycle.NotifyPause(paused);

  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(lifecycle.IsPaused());
}

TEST(AppLifecycleTest, ListenersAreCalledInOrderUntilRemoved) {
  AppLifecycle lifecycle;
  std::vector<std::string> heard;
  const int first = lifecycle.AddPauseListener([&](bool) { heard.push_back("first"); });
  lifecycle.AddPauseListener([&](bool) { heard.push_back("second"); });

  lifecycle.NotifyPause(true);
  lifecycle.RemovePauseListener(first);
  lifecycle.RemovePauseListener(12345);  // unknown ids are ignored
  lifecycle.NotifyPause(false);

  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
  EXPECT_EQ(lifecycle.AddPauseListener(nullptr), 0);
}

TEST(AppLifecycleTest, ListenersMayChangeTheListWhileBeingCalled) {
  AppLifecycle lifecycle;
  std::vector<std::string> heard;
  // Both ids are captured by reference because they are assigned only after the first lambda has
  // been created.
  int self = 0;
  int victim = 0;
  self = lifecycle.AddPauseListener([&](bool) {
    heard.push_back("self-removing");
    lifecycle.RemovePauseListener(self);
    lifecycle.RemovePauseListener(victim);
    lifecycle.AddPauseListener([&](bool) { heard.push_back("late"); });
  });
  victim = lifecycle.AddPauseListener([&](bool) { heard.push_back("victim"); });
  lifecycle.AddPauseListener([&](bool) { heard.push_back("survivor"); });

  // A removal takes effect at once, so victim is skipped in this round, while an addition waits
  // for the next one. CallbackList differs: there a removed later entry is still called in the
  // raise under way.
  lifecycle.NotifyPause(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"self-removing", "survivor"}));

  heard.clear();
  lifecycle.NotifyPause(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"survivor", "late"}));
}

TEST(AppLifecycleTest, AListenerThatResumesDuringAPauseEndsThatRound) {
  AppLifecycle lifecycle;
  std::vector<std::string> heard;
  lifecycle.AddPauseListener([&](bool paused) {
    heard.push_back(paused ? "a:pause" : "a:resume");
    // The nested call delivers the resume to both listeners, and the outer pause round then stops
    // before b. The condition keeps the resume itself from notifying again.
    if (paused) lifecycle.NotifyPause(false);
  });
  lifecycle.AddPauseListener([&](bool paused) { heard.push_back(paused ? "b:pause" : "b:resume"); });

  lifecycle.NotifyPause(true);

  // b never hears a pause that was already over; everyone ends on the final state.
  EXPECT_EQ(heard, (std::vector<std::string>{"a:pause", "a:resume", "b:resume"}));
  EXPECT_FALSE(lifecycle.IsPaused());
}
