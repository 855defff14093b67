#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence Fade::Run() {
//     auto restore = ScopeGuard([this] { busy = false; });  // runs also when broken off
//     co_await Seconds(0.5f);        // scaled frame time
//     co_await RealSeconds(1);       // real time
//     co_await NextFrame();
//     co_await Until([this] { return ready; });
//     co_await EndOfFrame();         // after the frame was rendered
//     co_await OtherSequence();      // runs a nested sequence to its end
//   }
//   StartSequence(Run());
//
// A sequence runs synchronously until its first wait. It stops when its component is destroyed,
// when its object is deactivated, or by StopSequence/StopAllSequences; its coroutine frame is
// then destroyed, so the destructors of its locals (scope guards) run. An exception thrown out
// of a sequence is logged and ends that sequence.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Portability.h"

namespace engine {

struct SequenceRunner;
using SequenceId = std::uint64_t;

class Sequence {
 public:
  struct promise_type;
  using Handle = CoroutineHandle<promise_type>;

  struct promise_type {
    SequenceRunner* runner = nullptr;
    CoroutineHandle<> parent;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      CoroutineHandle<> await_suspend(Handle self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  bool Valid() const { return static_cast<bool>(_handle); }

  // Awaiting a nested sequence runs it to its end.
  bool await_ready() const noexcept { return !_handle || _handle.done(); }
  CoroutineHandle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit Sequence(Handle handle) : _handle(handle) {}
  Handle _handle;
  friend class SequenceScheduler;
};

// Waits for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits until the current frame has been rendered.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits `secs` seconds of scaled frame time (a time scale of 0 holds it).
struct Seconds {
  float secs;
  explicit Seconds(float s) : secs(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits `secs` seconds of real time.
struct RealSeconds {
  float secs;
  explicit RealSeconds(float s) : secs(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Goes on at once when the condition holds; otherwise tests it once per frame.
// The condition may capture only trivially destructible values ([this], plain pointers,
// numbers): GCC 12 destroys the non-trivial captures of a lambda written inside a co_await
// expression twice, so such a capture is refused at compile time.
struct Until {
  std::function<bool()> condition;
  template <class F>
  explicit Until(F f) : condition(std::move(f)) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "Until: capture only trivially destructible values, e.g. [this] or plain pointers");
  }
  bool await_ready() const { return condition(); }
  void await_suspend(Sequence::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Runs a callable when it goes out of scope: the clean-up of a sequence that may be broken off.
template <class F>
class ScopeGuard {
 public:
  explicit ScopeGuard(F f) : _f(std::move(f)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() { _f(); }

 private:
  F _f;
};

}  // namespace engine
