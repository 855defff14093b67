#pragma once
// Scene parameters: an in-memory dictionary through which one scene hands values to the next
// ("CardSet", "CameraPosX", "CurrentResName"). Each value keeps its type: a text, a whole
// number, a real number, any object reference, or none. Lives for the process; nothing is
// persisted.
#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace app {

// Raised when a scene parameter is read with another type than it was stored with.
class ParamTypeError : public std::runtime_error {
 public:
  explicit ParamTypeError(std::string_view key) : std::runtime_error("Param: Invalid type for key: " + std::string(key)) {}
};

class Params {
 public:
  static void CheckInstance();

  // Replaces an earlier value of any type. Texts given as literals or views are kept as
  // std::string; nullptr stores none.
  template <class T>
  static void Put(std::string_view key, T value);
  static void Put(std::string_view key, const char* value) { Put(key, std::string(value)); }
  static void Put(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
  static void Put(std::string_view key, std::nullptr_t) { Store(key, std::any()); }

  // Absent: T's empty value (empty text, 0, 0.0). Stored with another type, or none: throws
  // ParamTypeError.
  template <class T>
  static T Get(std::string_view key);

  static void Delete(std::string_view key);
  static bool Has(std::string_view key);

  static void ResetForTests();

 private:
  static void Store(std::string_view key, std::any value);
  static const std::any* Find(std::string_view key);

  std::map<std::string, std::any, std::less<>> dict;
  static std::unique_ptr<Params> paramsInstance;
};

template <class T>
void Params::Put(std::string_view key, T value) {
  static_assert(!std::is_same_v<T, double>, "scene parameters hold 32-bit reals: pass a float");
  Store(key, std::any(std::move(value)));
}

template <class T>
T Params::Get(std::string_view key) {
  const std::any* value = Find(key);
  if (!value) return T{};
  if (const T* typed = std::any_cast<T>(value)) return *typed;
  throw ParamTypeError(key);
}

}  // namespace app
