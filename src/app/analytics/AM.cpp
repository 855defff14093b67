/*
 * Keeps callers independent of whether metrics are recorded: the Log functions ignore their
 * arguments, while OpenURL hands its address to the device.
 */
#include "app/analytics/AM.h"

#include "engine/Device.h"

namespace app {

void AM::LogScreen(std::string_view, std::string_view) {}
void AM::LogEvent(std::string_view, std::string_view, bool) {}
void AM::LogEvent(std::string_view, std::string_view, std::string_view, bool) {}
void AM::LogEvent(std::string_view, std::string_view, std::string_view, std::string_view, bool) {}
void AM::LogEvent(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view, bool) {}
void AM::LogException(std::string_view, bool) {}
void AM::LogTiming(std::string_view, std::int64_t, std::string_view, std::string_view) {}
// The second argument is left unnamed because the event action has no effect on the opening.
void AM::OpenURL(std::string_view url, std::string_view) { engine::Device::OpenUrl(url); }

}  // namespace app
