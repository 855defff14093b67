/*
 * Exercises an event's listener list while it is invoked, changed, moved and destroyed. Listeners
 * append letters to a string, so one comparison shows both who ran and in what order.
 * Subscriptions end with their holder, while plain listeners stay until the event itself goes or
 * is replaced.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Event.h"

using engine::Event;
using engine::Subscription;

namespace {

TEST(Event, ListenersRunInOrderAndASubscriptionEndsWithItsHolder) {
  Event<int> event;
  std::string calls;
  event.AddListener([&](int n) { calls += "a" + std::to_string(n); });
  std::optional<Subscription> b = event.Subscribe([&](int n) { calls += "b" + std::to_string(n); });
  event.Invoke(1);
  b.reset();  // the holder goes
  event.Invoke(2);
  EXPECT_EQ(calls, "a1b1a2");
  EXPECT_EQ(event.ListenerCount(), 1);
}

TEST(Event, ASubscriptionMayOutliveItsEventAndMovesWithItsHolder) {
  Subscription kept;
  {
    Event<> event;
    int calls = 0;
    Subscription first = event.Subscribe([&] { ++calls; });
    kept = std::move(first);  // the listener stays subscribed through the move
    EXPECT_FALSE(first);
    event.Invoke();
    EXPECT_EQ(calls, 1);
  }
  // Still true although the event has been destroyed: a subscription reads as empty once it is
  // reset or moved from, not when its event ends.
  EXPECT_TRUE(kept);
  kept.Reset();  // the event is gone: nothing to remove, nothing read
  EXPECT_FALSE(kept);
}

TEST(Event, RemovingDuringAnInvocationIsSafeAndSkipsListenersNotYetRun) {
  Event<> event;
  std::string calls;
  // Declared before the listeners, which capture them by reference and reset them while running.
  Subscription self, later;
  self = event.Subscribe([&] {
    calls += "s";
    self.Reset();
    later.Reset();
  });
  later = event.Subscribe([&] { calls += "l"; });
  event.AddListener([&] { calls += "z"; });
  event.Invoke();
  event.Invoke();
  // The first call runs "s", which removes itself and "l" before "l" has its turn, then "z". The
  // second call finds only "z".
  EXPECT_EQ(calls, "szz");
  EXPECT_EQ(event.ListenerCount(), 1);
}

TEST(Event, AListenerAddedDuringAnInvocationFirstRunsAtTheNext) {
  Event<> event;
  std::string calls;
  bool added = false;
  event.AddListener([&] {
    calls += "a";
    if (!added) {
      added = true;
      // Fifty additions make the list reallocate while one of its own listeners is running, which
      // must not disturb that listener.
      for (int i = 0; i < 50; ++i) event.AddListener([&] { calls += "n"; });  // grows the storage
    }
  });
  event.Invoke();
  EXPECT_EQ(calls, "a");
  event.Invoke();
  EXPECT_EQ(calls, "aa" + std::string(50, 'n'));
}

TEST(Event, AnEventAssignedAnewDropsItsListeners) {
  Event<> event;
  int calls = 0;
  Subscription s = event.Subscribe([&] { ++calls; });
  event = Event<>();
  event.Invoke();
  EXPECT_EQ(calls, 0);
  s.Reset();  // ends harmlessly
  EXPECT_EQ(event.ListenerCount(), 0);
}

}  // namespace
