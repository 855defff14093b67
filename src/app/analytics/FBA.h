#pragma once
// The analytics front. Every event goes through here: names are normalised (blanks, "." and
// "-" become "_"), text values are cut to 99 characters, and each event is written to the log
// before it is handed to the analytics service.
#include <string>
#include <string_view>

#include "services/AnalyticsService.h"

namespace app {

class FBA {
 public:
  static constexpr size_t MAX_VALUE_CHARS = 99;

  // `eventStr` with every blank, "." and "-" replaced by "_".
  static std::string name(std::string_view eventStr);
  static void LogEvent(std::string_view eventCategory, std::string_view eventName, std::string_view eventValue);
  // Written to the log only.
  static void LogScreen(std::string_view title);

  static void LogEvent(std::string_view eventCategory, std::string_view eventName, std::string_view eventValue,
                       std::string_view eventParam, std::string_view eventParamValue);

  // Hands an event to the service as it is (no conversion, no log line).
  static void Send(services::AnalyticsService::Event event);
  // The first MAX_VALUE_CHARS characters (UTF-8 code points) of `value`.
  static std::string Cut(std::string_view value);

  // The process-wide service, writing into the running engine's data directory.
  static services::AnalyticsService& Service();
  static void ResetForTests();
};

}  // namespace app
