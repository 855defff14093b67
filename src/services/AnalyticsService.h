#pragma once
// The analytics sink: events with named parameters, appended as one JSON line each to
// "analytics.jsonl" in the data directory, with the device's date and time and the real time
// since start. Nothing leaves the device. When the file would grow past the size cap it is
// moved to "analytics.1.jsonl" (replacing an older one) and a new file is begun. A folder that
// cannot be written is reported once; events are then kept in memory only. The folder and its
// files are readable by the user alone.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

class AnalyticsService {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
  };
  struct Event {
    std::string name;
    std::vector<Parameter> parameters;
  };
  // The parameter name the service uses for an event's standard value.
  static constexpr std::string_view VALUE_PARAMETER = "value";
  static constexpr std::size_t DEFAULT_MAX_FILE_BYTES = 1024 * 1024;
  static constexpr std::size_t RECENT_EVENTS = 64;

  // `folder` empty: nothing is written.
  explicit AnalyticsService(std::filesystem::path folder, std::size_t maxFileBytes = DEFAULT_MAX_FILE_BYTES);

  void LogEvent(Event event);
  // The latest events, oldest first (at most RECENT_EVENTS).
  const std::deque<Event>& RecentEvents() const { return _recent; }
  std::filesystem::path FilePath() const;
  // One JSON line of an event (without the line break).
  static std::string ToJsonLine(const Event& event, std::string_view timestamp, double realtimeSecs);

 private:
  bool Append(const std::string& line);

  std::filesystem::path _folder;
  std::size_t _maxFileBytes;
  bool _failed = false;
  std::deque<Event> _recent;
};

}  // namespace services
