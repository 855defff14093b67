/*
 * Checks the order in which a ChangeEvent calls its listeners, and what adding or removing one
 * does, also in the middle of a call. Listeners append a letter to a string, so the string shows
 * who ran and when.
 */
#include <gtest/gtest.h>

#include "app/localization/ChangeEvent.h"

using app::ChangeEvent;

namespace {

TEST(ChangeEvent, ListenersRunInOrderAndARemovedOneNoMore) {
  ChangeEvent event;
  std::string calls;
  const auto a = event.Add([&] { calls += "a"; });
  event.Add([&] { calls += "b"; });
  event.Invoke();
  event.Remove(a);
  event.Remove(a);  // twice: nothing
  event.Invoke();
  // The first call gives "ab", the second just "b".
  EXPECT_EQ(calls, "abb");
  EXPECT_EQ(event.Count(), 1);
}

TEST(ChangeEvent, RemovingDuringAnInvocationIsSafeAndSkipsListenersNotYetRun) {
  ChangeEvent event;
  std::string calls;
  ChangeEvent::ListenerId self = 0, later = 0;
  self = event.Add([&] {
    calls += "s";
    event.Remove(self);
    event.Remove(later);
  });
  later = event.Add([&] { calls += "l"; });
  event.Add([&] { calls += "z"; });
  event.Invoke();
  event.Invoke();
  // The first call gives "sz", because the removed "l" no longer runs; the second adds "z".
  EXPECT_EQ(calls, "szz");
  EXPECT_EQ(event.Count(), 1);
}

TEST(ChangeEvent, AListenerAddedDuringAnInvocationFirstRunsAtTheNext) {
  ChangeEvent event;
  std::string calls;
  bool added = false;
  event.Add([&] {
    calls += "a";
    if (!added) {
      added = true;
      for (int i = 0; i < 50; ++i) event.Add([&] { calls += "n"; });  // grows the storage
    }
  });
  event.Invoke();
  EXPECT_EQ(calls, "a");
  event.Invoke();
  EXPECT_EQ(calls, "aa" + std::string(50, 'n'));
}

}  // namespace
