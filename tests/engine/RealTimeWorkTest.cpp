/*
 * Checks how work on real threads takes turns with a virtual clock. The clock's side calls Begin
 * and moves the token into a thread, which waits there for its turn; RunUntilIdle grants turns and
 * returns once the work has ended or its time is up. The clock and the count of work in flight are
 * static, so each test must leave nothing running.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/RealTimeWork.h"

using engine::RealTimeWork;

namespace {

struct AttachedClock {
  AttachedClock() { RealTimeWork::AttachVirtualClock(); }
  ~AttachedClock() { RealTimeWork::DetachVirtualClock(); }
};

TEST(RealTimeWork, OnAVirtualClockWorkRunsWhollyBetweenTwoFrames) {
  AttachedClock clock;
  std::atomic<int> steps{0};
  // Begun before the thread exists, so the work counts as in flight however late the thread
  // starts.
  RealTimeWork::Token token = RealTimeWork::Begin(60);
  std::thread worker([&steps, token = std::move(token)]() mutable {
    token.WaitForTurn();
    steps = 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // slow work
    steps = 2;
    token.End();
  });
  EXPECT_EQ(RealTimeWork::InFlight(), 1);
  EXPECT_EQ(steps.load(), 0);  // no turn before the frame boundary
  RealTimeWork::RunUntilIdle();
  // 2 and not 1: the clock waited for End, not just for the turn to be taken.
  EXPECT_EQ(steps.load(), 2);
  EXPECT_EQ(RealTimeWork::InFlight(), 0);
  worker.join();
}

TEST(RealTimeWork, TheClockStopsWaitingForWorkThatOverrunsItsTimeout) {
  AttachedClock clock;
  std::promise<void> release;
  RealTimeWork::Token token = RealTimeWork::Begin(0.05);
  // End is not called; the token ends when it is destroyed with the thread's function.
  std::thread worker([done = release.get_future(), token = std::move(token)]() mutable {
    token.WaitForTurn();
    done.wait();  // hangs until the clock has gone on without it
  });
  RealTimeWork::RunUntilIdle();
  // Work that ran out of time still counts until its token ends.
  EXPECT_EQ(RealTimeWork::InFlight(), 1);
  RealTimeWork::RunUntilIdle();  // overdue work is not waited for again
  release.set_value();
  worker.join();
  EXPECT_EQ(RealTimeWork::InFlight(), 0);
}

TEST(RealTimeWork, WithoutAVirtualClockOrWhenGivenUpWorkDoesNotWaitForATurn) {
  std::promise<void> ran;
  RealTimeWork::Token token = RealTimeWork::Begin(60);
  std::thread free([&ran, token = std::move(token)] {
    token.WaitForTurn();
    ran.set_value();
  });
  ran.get_future().wait();  // no RunUntilIdle needed
  free.join();

  AttachedClock clock;
  std::atomic<bool> cancel{false};
  std::promise<void> gaveUp;
  RealTimeWork::Token waiting = RealTimeWork::Begin(60);
  std::thread canceled([&, waiting = std::move(waiting)] {
    waiting.WaitForTurn([&] { return cancel.load(); });
    gaveUp.set_value();
  });
  cancel = true;
  // Comes after the flag is set, so that a woken wait finds its condition true.
  RealTimeWork::WakeAll();
  gaveUp.get_future().wait();
  canceled.join();
  EXPECT_EQ(RealTimeWork::InFlight(), 0);
}

}  // namespace
