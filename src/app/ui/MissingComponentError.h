#pragma once
// Thrown when a component is created on an object that lacks the component it works on (a
// scene error): the engine logs it, and the component stays inert.
#include <stdexcept>
#include <string>

namespace app {

class MissingComponentError : public std::runtime_error {
 public:
  explicit MissingComponentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace app
