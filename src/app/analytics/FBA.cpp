/*
 * Turns a category with name and value pairs into an analytics event. The LogEvent overloads write
 * a log line, shorten the values and pass the event through Send to a single service object, which
 * is created at its first use and then shared by all callers. LogScreen stops at the log.
 */
#include "app/analytics/FBA.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace app {
namespace {

using Event = services::AnalyticsService::Event;

// Hands out the slot itself, so that Service can fill it and ResetForTests can empty it.
std::unique_ptr<services::AnalyticsService>& ServiceSlot() {
  static std::unique_ptr<services::AnalyticsService> service;
  return service;
}

void LogLine(std::string_view category, std::string_view eventName, std::string_view value) {
  engine::Log::Info(engine::Format("### FBA.LogEvent: cat:{0} {1} == {2}", {category, eventName, value}));
}

void LogLine(std::string_view category, std::string_view eventName, std::string_view value, std::string_view param,
             std::string_view paramValue) {
  engine::Log::Info(
      engine::Format("### FBA.LogEvent: cat:{0} {1} == {2}, {3} == {4}", {category, eventName, value, param, paramValue}));
}

}  // namespace

services::AnalyticsService& FBA::Service() {
  auto& service = ServiceSlot();
  // The data directory is chosen once, when the service is created: without a current engine it is
  // an empty path, and an engine started later does not change it.
  if (!service) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    service = std::make_unique<services::AnalyticsService>(engine ? engine->Config().dataDir : std::filesystem::path());
  }
  return *service;
}

// References obtained earlier from Service() dangle after this; the next call creates a new
// service.
void FBA::ResetForTests() { ServiceSlot().reset(); }

std::string FBA::name(std::string_view eventStr) {
  std::string result(eventStr);
  for (char& c : result)
    if (c == ' ' || c == '.' || c == '-') c = '_';
  return result;
}

// Cuts at the first byte of character 100, so no character is split: for 100 two-byte characters
// it returns at i = 198, keeping 198 bytes. Continuation bytes fail the first test and are not
// counted.
std::string FBA::Cut(std::string_view value) {
  size_t chars = 0;
  for (size_t i = 0; i < value.size(); ++i) {
    // A character begins at every byte that is not a UTF-8 continuation byte.
    if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80 && chars++ == MAX_VALUE_CHARS)
      return std::string(value.substr(0, i));
  }
  return std::string(value);
}

void FBA::Send(Event event) { Service().LogEvent(std::move(event)); }

void FBA::LogEvent(std::string_view eventCategory, std::string_view eventName, std::string_view eventValue) {
  const std::string category = name(eventCategory), param = name(eventName);
  // The log gets the whole value; only the event sent is cut.
  LogLine(category, param, eventValue);
  Send({category, {{param, Cut(eventValue)}}});
}

void FBA::LogScreen(std::string_view title) { engine::Log::Info("### FBA.LogScreen: " + std::string(title)); }

void FBA::LogEvent(std::string_view eventCategory, std::string_view eventName, std::string_view eventValue,
                   std::string_view eventParam, std::string_view eventParamValue) {
  LogLine(eventCategory, eventName, eventValue, eventParam, eventParamValue);
  Send({std::string(eventCategory),
        {{std::string(eventName), Cut(eventValue)}, {std::string(eventParam), Cut(eventParamValue)}}});
}

}  // namespace app
