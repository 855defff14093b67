#pragma once
// The app-metrics front. The app-metrics service is not connected in this product: every
// recording operation does nothing, so that callers can record where a metric belongs; only
// OpenURL has an effect.
#include <cstdint>
#include <string_view>

namespace app {

class AM {
 public:
  static void LogScreen(std::string_view title, std::string_view paramValue);
  static void LogEvent(std::string_view eventCategory, std::string_view eventName, bool silent);
  static void LogEvent(std::string_view eventCategory, std::string_view eventName, std::string_view eventValue,
                       bool silent);
  static void LogEvent(std::string_view eventCategory, std::string_view eventName, std::string_view eventParam,
                       std::string_view paramValue, bool silent);
  static void LogEvent(std::string_view eventCategory, std::string_view eventName, std::string_view eventParam,
                       std::string_view paramValue, std::string_view subValue, bool silent);
  static void LogException(std::string_view exceptionDescription, bool isFatal);
  static void LogTiming(std::string_view timingCategory, std::int64_t timingInterval, std::string_view timingName,
                        std::string_view timingLabel);
  static bool CheckInstance() { return false; }
  // Opens `url` with the platform; records nothing.
  static void OpenURL(std::string_view url, std::string_view eventAction);
};

}  // namespace app
