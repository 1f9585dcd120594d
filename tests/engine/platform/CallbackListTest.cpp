#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/CallbackList.h"

using engine::CallbackList;

TEST(CallbackList, ChangesMadeWhileRaisedApplyFromTheNextRaise) {
  CallbackList<int> list;
  std::vector<int> calls;
  int second = 0;
  const int first = list.Add([&](int value) {
    calls.push_back(value);
    list.Remove(second);                                    // removes a later entry
    list.Add([&](int v) { calls.push_back(100 + v); });     // joins from the next raise
  });
  second = list.Add([&](int value) { calls.push_back(-value); });
  list.Invoke(1);
  EXPECT_EQ(calls, (std::vector<int>{1, -1}));  // this raise used the list as it was
  list.Remove(first);
  calls.clear();
  list.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{102}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
}
