#pragma once
// Base of everything a weak Handle can point to: scene objects and components. The life token
// expires when the object is really destroyed (at the end of the frame of its Destroy call).
#include <cassert>
#include <memory>

namespace engine {

class Lifetime {
 public:
  Lifetime() : _token(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() = default;
  std::weak_ptr<const void> Token() const { return _token; }

 private:
  std::shared_ptr<char> _token;
};

// A weak reference to a scene object or component: reads as empty once the target is destroyed,
// so a reference kept across frames can never dangle.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _ptr(target) {
    if (target) _alive = static_cast<const Lifetime*>(target)->Token();
  }
  T* Get() const { return _ptr && !_alive.expired() ? _ptr : nullptr; }
  // Dereferencing an empty or expired handle is a programming error: test it first.
  T* operator->() const {
    T* target = Get();
    assert(target && "dereferenced an empty or expired Handle");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  void Reset() { _ptr = nullptr; _alive.reset(); }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<const void> _alive;
};

}  // namespace engine
