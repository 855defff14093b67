#pragma once
// The short front through which every part of the app reads a remote value with its own
// default; missing keys are logged as errors.
#include <string>
#include <string_view>

namespace app {

class MyRS {
 public:
  static std::string GetStr(std::string_view key, std::string_view defaultValue);
  static int GetInt(std::string_view key, int defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue);
  // Overwrite `value` with the server value and answer true when there is one.
  static bool UpdateValue(std::string_view key, int& value);
  static bool UpdateValue(std::string_view key, bool& value);
};

}  // namespace app
