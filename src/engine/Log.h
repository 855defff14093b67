#pragma once
// The process log: one line per message, to standard error, to an optional file and to any
// attached sinks (tests capture lines this way). Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view line)>;

  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  static void Write(Level level, std::string_view line);

  // Sinks receive every line as logged (without time stamp). Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Seconds shown in brackets before each line on stderr and in the file; the engine installs
  // its clock here so that headless runs log virtual time and repeat exactly.
  static void SetTimeSource(std::function<double()> secondsSinceStart);
  static void SetStderrEnabled(bool enabled);
  // Writes every later line to `path`, emptied first (one run per file) and owner-only like the
  // app's other files; false (and an error line) when it cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();
};

// Collects the lines logged during its lifetime (for tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  bool Contains(std::string_view text) const;  // some line contains `text`
  bool HasLine(std::string_view line) const;   // some line equals `line`
  int Count(std::string_view line) const;      // lines equal to `line`
  void Clear();

 private:
  struct State;
  State* _state;
  int _sinkId;
};

}  // namespace engine
