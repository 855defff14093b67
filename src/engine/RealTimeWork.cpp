/*
 * Keeps a process-wide table of work in flight, guarded by one mutex and one condition variable.
 * Begin adds an entry, a worker sleeps in WaitForTurn until RunUntilIdle grants the turn, and End
 * removes the entry and wakes the clock thread. Waiters check their condition again on each
 * wake-up, so changes to the table are followed by a notify.
 */
#include "engine/RealTimeWork.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Work {
  std::chrono::duration<double> timeout;
  bool hasTurn = false;
  SteadyClock::time_point deadline{};  // set with the turn
};

struct WorkState {
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::uint64_t, Work> inFlight;
  std::uint64_t nextId = 1;
  int virtualClocks = 0;
};

WorkState& State() {
  static WorkState state;
  return state;
}

}  // namespace

// Clearing the source's id keeps its destructor from ending work that now belongs to this token.
RealTimeWork::Token::Token(Token&& other) noexcept : _id(other._id) { other._id = 0; }

RealTimeWork::Token& RealTimeWork::Token::operator=(Token&& other) noexcept {
  if (this != &other) {
    End();
    _id = other._id;
    other._id = 0;
  }
  return *this;
}

void RealTimeWork::Token::WaitForTurn(const std::function<bool()>& giveUp) const {
  if (_id == 0) return;
  WorkState& s = State();
  std::unique_lock lock(s.mutex);
  // giveUp runs with the mutex held, so it must not call Begin, End or InFlight, which lock it
  // too.
  s.changed.wait(lock, [&] {
    const auto it = s.inFlight.find(_id);
    return it == s.inFlight.end() || it->second.hasTurn || s.virtualClocks == 0 || (giveUp && giveUp());
  });
}

void RealTimeWork::Token::End() {
  if (_id == 0) return;
  WorkState& s = State();
  {
    std::lock_guard lock(s.mutex);
    s.inFlight.erase(_id);
  }
  _id = 0;
  s.changed.notify_all();
}

RealTimeWork::Token RealTimeWork::Begin(double timeoutSecs) {
  WorkState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids start at 1, which leaves 0 to mark an empty token.
  const std::uint64_t id = s.nextId++;
  s.inFlight.emplace(id, Work{std::chrono::duration<double>(timeoutSecs)});
  return Token(id);
}

int RealTimeWork::InFlight() {
  WorkState& s = State();
  std::lock_guard lock(s.mutex);
  return static_cast<int>(s.inFlight.size());
}

void RealTimeWork::AttachVirtualClock() {
  WorkState& s = State();
  std::lock_guard lock(s.mutex);
  ++s.virtualClocks;
}

void RealTimeWork::DetachVirtualClock() {
  WorkState& s = State();
  {
    std::lock_guard lock(s.mutex);
    --s.virtualClocks;
  }
  s.changed.notify_all();  // with no clock left, nothing waits for a turn
}

void RealTimeWork::RunUntilIdle() {
  WorkState& s = State();
  std::unique_lock lock(s.mutex);
  const SteadyClock::time_point now = SteadyClock::now();
  bool granted = false;
  for (auto& [id, work] : s.inFlight) {
    if (work.hasTurn) continue;
    work.hasTurn = true;
    work.deadline = now + std::chrono::duration_cast<SteadyClock::duration>(work.timeout);
    granted = true;
  }
  if (granted) s.changed.notify_all();
  // Work that overran its timeout is not waited for again.
  for (;;) {
    // Sleeps to the nearest deadline, then looks again: with timeouts of 2 s and 5 s it wakes at 2
    // s and waits on for the second. Work begun after the turns were given still has the clock's
    // epoch as deadline, so it is not waited for.
    SteadyClock::time_point until = SteadyClock::time_point::max();
    for (const auto& [id, work] : s.inFlight)
      if (work.deadline > SteadyClock::now() && work.deadline < until) until = work.deadline;
    if (until == SteadyClock::time_point::max()) return;
    s.changed.wait_until(lock, until);
  }
}

void RealTimeWork::WakeAll() {
  // Passing through the mutex ensures that a waiter which has just found giveUp false is asleep
  // before the notify, so the wake-up is not lost.
  WorkState& s = State();
  { std::lock_guard lock(s.mutex); }
  s.changed.notify_all();
}

}  // namespace engine
