#pragma once
// Calls by name. Each component class declares a table of named handlers; SendMessage,
// SendMessageUpwards, BroadcastMessage and Invoke look a name up in the tables of a target's
// components and call every match. A missing handler is skipped silently.
//
// Declaring handlers:
//   const MessageTable* MyButton::Messages() const {
//     static constexpr MessageHandler handlers[] = {
//         Handler<&MyButton::OnClick>("OnClick"),
//         Handler<&MyButton::OnPress>("OnPress"),   // void OnPress(bool)
//     };
//     static constexpr MessageTable table{handlers, &Base::kTable /* or nullptr */};
//     return &table;
//   }
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/math/Vector2.h"

namespace engine {

class Component;
class SceneObject;

// The one argument a message may carry.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Vector2, SceneObject*, Component*>;

// Calls the handler; false when the argument does not fit the handler's parameter.
using MessageThunk = bool (*)(Component&, const MessageArg&);

struct MessageHandler {
  std::string_view name;
  MessageThunk call;
};

struct MessageTable {
  std::span<const MessageHandler> handlers;
  const MessageTable* base = nullptr;  // handlers inherited from a base class
};

namespace detail {
template <class>
struct MethodTraits;
template <class C, class R>
struct MethodTraits<R (C::*)()> {
  using Class = C;
  using Arg = void;
};
template <class C, class R, class A>
struct MethodTraits<R (C::*)(A)> {
  using Class = C;
  using Arg = std::remove_cvref_t<A>;
};

template <auto Method>
bool Thunk(Component& target, const MessageArg& arg) {
  using Traits = MethodTraits<decltype(Method)>;
  auto& self = static_cast<typename Traits::Class&>(target);
  if constexpr (std::is_void_v<typename Traits::Arg>) {
    (self.*Method)();
    return true;
  } else {
    using Arg = typename Traits::Arg;
    if constexpr (std::is_pointer_v<Arg> && !std::is_same_v<Arg, SceneObject*> && !std::is_same_v<Arg, Component*>) {
      // A handler taking a specific component type accepts a component of that type.
      if (auto* const* c = std::get_if<Component*>(&arg)) {
        Arg typed = dynamic_cast<Arg>(*c);
        if (*c && !typed) return false;
        (self.*Method)(typed);
        return true;
      }
      return false;
    } else if (const Arg* value = std::get_if<Arg>(&arg)) {
      (self.*Method)(*value);
      return true;
    }
    if constexpr (std::is_same_v<Arg, float>) {
      if (const int* i = std::get_if<int>(&arg)) {
        (self.*Method)(static_cast<float>(*i));
        return true;
      }
    }
    return false;
  }
}
}  // namespace detail

template <auto Method>
constexpr MessageHandler Handler(std::string_view name) {
  return MessageHandler{name, &detail::Thunk<Method>};
}

}  // namespace engine
