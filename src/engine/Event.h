#pragma once
// A list of callbacks raised together (a toggle's change, a rect's resize, a tween's end, the
// language change, the back key). Listeners run in the order they were added.
//
// - `Subscribe` returns a Subscription that removes its listener when it is destroyed or reset:
//   a component keeps it as a field, so its listener ends with it. Either may outlive the other.
// - `AddListener` adds a listener for the event's whole life (one that lives with the event's
//   owner, e.g. a control wiring its own parts).
// - While the event runs, a listener removed before its turn is skipped; a listener added runs
//   from the next raise on.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Ends a subscription of an Event when it is destroyed or reset. Move-only.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept : _end(std::exchange(other._end, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _end = std::exchange(other._end, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (_end) std::exchange(_end, nullptr)();
  }
  explicit operator bool() const { return static_cast<bool>(_end); }

 private:
  template <class...>
  friend class Event;
  explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}
  std::function<void()> _end;
};

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  // Moving takes the listeners along; the moved-from event is empty. Assigning a new event
  // drops the old listeners (their subscriptions end harmlessly).
  Event(Event&& other) : _state(std::exchange(other._state, std::make_shared<State>())) {}
  Event& operator=(Event&& other) {
    if (this != &other) _state = std::exchange(other._state, std::make_shared<State>());
    return *this;
  }

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    const int id = Add(std::move(listener));
    std::weak_ptr<State> state = _state;
    return Subscription([state, id] {
      if (auto alive = state.lock()) Remove(*alive, id);
    });
  }
  void AddListener(Listener listener) { Add(std::move(listener)); }
  void RemoveAllListeners() {
    for (Entry& e : _state->entries) e.call = nullptr;
    Compact(*_state);
  }
  int ListenerCount() const {
    int count = 0;
    for (const Entry& e : _state->entries) count += e.call ? 1 : 0;
    return count;
  }

  void Invoke(Args... args) const {
    // The state stays alive while it runs, even if a listener destroys the event's owner.
    const std::shared_ptr<State> state = _state;
    struct Depth {
      State& s;
      explicit Depth(State& st) : s(st) { ++s.invokeDepth; }
      ~Depth() {
        if (--s.invokeDepth == 0) Compact(s);
      }
    } depth(*state);  // also when a listener throws
    const size_t count = state->entries.size();
    for (size_t i = 0; i < count; ++i) {
      // A copy: a listener that adds another may move the storage while it runs.
      Listener call = state->entries[i].call;
      if (call) call(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Listener call;  // empty once removed
  };
  struct State {
    std::vector<Entry> entries;
    int lastId = 0;
    int invokeDepth = 0;
  };

  int Add(Listener listener) {
    _state->entries.push_back({++_state->lastId, std::move(listener)});
    return _state->lastId;
  }
  static void Remove(State& state, int id) {
    for (Entry& e : state.entries)
      if (e.id == id) e.call = nullptr;
    Compact(state);
  }
  static void Compact(State& state) {
    if (state.invokeDepth == 0) std::erase_if(state.entries, [](const Entry& e) { return !e.call; });
  }

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
