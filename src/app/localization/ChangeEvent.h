#pragma once
// An event of parameterless listeners. Listeners run in the order they were added. Removing a
// listener (any, itself included) while the event runs is safe: a removed listener that has not
// run yet is skipped. Listeners added while it runs first run at the next Invoke.
#include <functional>
#include <vector>

namespace app {

class ChangeEvent {
 public:
  using Listener = std::function<void()>;
  using ListenerId = int;

  ListenerId Add(Listener listener);
  void Remove(ListenerId id);
  void Invoke();
  int Count() const;

 private:
  struct Entry {
    ListenerId id;
    Listener listener;  // empty once removed during an Invoke
  };
  std::vector<Entry> _entries;
  ListenerId _nextId = 1;
  int _invokeDepth = 0;
};

}  // namespace app
