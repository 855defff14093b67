#pragma once
// Work that runs in real time beside the frames: a fetch over the network on a worker thread.
//
// On a virtual clock such work must not fall behind virtual time, or one seed would give a
// different run each time the network is slower or faster. So the rule is: work in flight gets
// its turn at the start of the next frame, and a virtual clock does not begin that frame until
// every piece of it has ended or overrun its own timeout. The work, and all it logs, then falls
// between the same two frames in every run, however long it takes in real time. With no virtual
// clock (a window on the real clock) work does not wait for a turn.
//
// Safe to call from any thread.
#include <cstdint>
#include <functional>

namespace engine {

class RealTimeWork {
 public:
  // Holds one piece of work in flight until it is ended or dropped.
  class Token {
   public:
    Token() = default;
    Token(Token&& other) noexcept;
    Token& operator=(Token&& other) noexcept;
    ~Token() { End(); }
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;

    // On the worker, before the work: waits for its turn (returns at once with no virtual
    // clock), or until `giveUp` holds when WakeAll is called.
    void WaitForTurn(const std::function<bool()>& giveUp = {}) const;
    void End();

   private:
    friend class RealTimeWork;
    explicit Token(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
  };

  // Puts work in flight; call it on the frame's thread, before the frame that the work must
  // not outrun ends. A clock waits for it at most `timeoutSecs` of real time from its turn.
  static Token Begin(double timeoutSecs);
  // Number of pieces of work in flight (ended ones do not count).
  static int InFlight();

  // For virtual clocks: attached while the clock exists.
  static void AttachVirtualClock();
  static void DetachVirtualClock();
  // Called by a virtual clock before it begins a frame: gives the work in flight its turn and
  // waits until all of it has ended or overrun its timeout.
  static void RunUntilIdle();
  // Wakes the work that waits for its turn, so that it checks its give-up condition.
  static void WakeAll();
};

}  // namespace engine
