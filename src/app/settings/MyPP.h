#pragma once
// Typed access to the preference store with a cache slot owned by the caller: the first read
// or write fills the slot, later reads answer from it without a store read. Every write is
// flushed at once. Yes/no values are stored as 1/0; any non-zero number reads as yes.
#include <optional>
#include <string_view>

namespace app {

class MyPP {
 public:
  static bool GetBoolValue(std::string_view paramName, std::optional<bool>& paramVar, bool defaultValue);
  static void SetBoolValue(std::string_view paramName, std::optional<bool>& paramVar, bool value);
  static int GetIntValue(std::string_view paramName, std::optional<int>& paramVar, int defaultValue);
  static void SetIntValue(std::string_view paramName, std::optional<int>& paramVar, int value);
};

}  // namespace app
