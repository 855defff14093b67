#pragma once
// A list of callbacks raised together: value-changed events of toggles and drop-downs, the
// resize notice of rect transforms, the end events of tweens. Listeners are called in the order
// they were added; a listener may add or remove listeners (the change applies to the next raise).
#include <functional>
#include <utility>
#include <vector>

namespace canvas {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    _listeners.push_back({++_lastId, std::move(listener)});
    return _lastId;
  }
  void RemoveListener(int id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { _listeners.clear(); }
  int ListenerCount() const { return static_cast<int>(_listeners.size()); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = _listeners;
    for (const Entry& e : snapshot) e.call(args...);
  }

 private:
  struct Entry {
    int id;
    Listener call;
  };
  std::vector<Entry> _listeners;
  int _lastId = 0;
};

}  // namespace canvas
