#include "app/localization/ChangeEvent.h"

#include <algorithm>

namespace app {

ChangeEvent::ListenerId ChangeEvent::Add(Listener listener) {
  const ListenerId id = _nextId++;
  _entries.push_back({id, std::move(listener)});
  return id;
}

void ChangeEvent::Remove(ListenerId id) {
  auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
  if (it == _entries.end()) return;
  if (_invokeDepth > 0)
    it->listener = nullptr;  // the running loop holds indexes into _entries
  else
    _entries.erase(it);
}

void ChangeEvent::Invoke() {
  struct Depth {
    ChangeEvent& event;
    explicit Depth(ChangeEvent& e) : event(e) { ++event._invokeDepth; }
    ~Depth() {
      if (--event._invokeDepth == 0) std::erase_if(event._entries, [](const Entry& e) { return !e.listener; });
    }
  } depth(*this);  // also when a listener throws
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy: a listener that adds another may move the vector's storage while it runs.
    Listener listener = _entries[i].listener;
    if (listener) listener();
  }
}

int ChangeEvent::Count() const {
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return bool(e.listener); }));
}

}  // namespace app
