/*
 * Sends each log line to standard error, to an open file and to the attached sinks, in that order.
 * All settings live in one state guarded by one mutex, which Write holds from reading the clock
 * until the last sink returns, so lines from different threads do not mix. LogCapture is built on
 * this as a sink that stores lines in a state of its own.
 */
#include "engine/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

#include "engine/PrivateFiles.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  std::function<double()> timeSource;
  bool stderrEnabled = true;
  std::FILE* file = nullptr;
};

// Built on first use, so static initialisers elsewhere can log already.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Warning: return "W ";
    case Log::Level::Error: return "E ";
    default: return "I ";
  }
}

}  // namespace

void Log::Info(std::string_view line) { Write(Level::Info, line); }
void Log::Warning(std::string_view line) { Write(Level::Warning, line); }
void Log::Error(std::string_view line) { Write(Level::Error, line); }

// The mutex is not recursive: a sink or time source must not call back into Log.
void Log::Write(Level level, std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  const double t = s.timeSource ? s.timeSource() : 0.0;
  char stamp[32];
  // A time of 1.5 prints as "[    1.500] ", and 0 is shown while no time source is set.
  std::snprintf(stamp, sizeof stamp, "[%9.3f] ", t);
  if (s.stderrEnabled) {
    std::fprintf(stderr, "%s%s%.*s\n", stamp, Prefix(level), static_cast<int>(line.size()), line.data());
  }
  if (s.file) {
    // The file gets no level letter, unlike standard error. Flushing each line keeps it even if
    // the process crashes right after.
    std::fprintf(s.file, "%s%.*s\n", stamp, static_cast<int>(line.size()), line.data());
    std::fflush(s.file);
  }
  for (auto& [id, sink] : s.sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.emplace_back(s.nextId, std::move(sink));
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetTimeSource(std::function<double()> secondsSinceStart) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.timeSource = std::move(secondsSinceStart);
}

void Log::SetStderrEnabled(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrEnabled = enabled;
}

bool Log::OpenFile(const std::string& path) {
  // The log tells what the child did; the name is the user's, and may lead to a terminal or a pipe.
  const int fd = PrivateFile::Open(path, PrivateFile::Mode::Replace, PrivateFile::Links::Follow).Release();
  std::FILE* f = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
  if (fd >= 0 && !f) ::close(fd);
  if (!f) {
    // Logged before the lock is taken, because Write takes the same mutex. An earlier file stays
    // open and in use.
    Error("Cannot open log file: " + path);
    return false;
  }
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = f;
  return true;
}

void Log::CloseFile() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

struct LogCapture::State {
  mutable std::mutex mutex;
  std::vector<std::string> lines;
};

LogCapture::LogCapture() : _state(new State) {
  // The sink captures the state and not the LogCapture itself.
  State* state = _state;
  _sinkId = Log::AddSink([state](Log::Level, std::string_view line) {
    std::lock_guard lock(state->mutex);
    state->lines.emplace_back(line);
  });
}

LogCapture::~LogCapture() {
  // Must come before the delete: RemoveSink waits for a Write in progress, and after it no thread
  // can reach the state.
  Log::RemoveSink(_sinkId);
  delete _state;
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(_state->mutex);
  return _state->lines;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(_state->mutex);
  return std::any_of(_state->lines.begin(), _state->lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Takes no lock itself, since Count does and the mutex cannot be locked twice.
bool LogCapture::HasLine(std::string_view line) const { return Count(line) > 0; }

int LogCapture::Count(std::string_view line) const {
  std::lock_guard lock(_state->mutex);
  return static_cast<int>(std::count(_state->lines.begin(), _state->lines.end(), line));
}

void LogCapture::Clear() {
  std::lock_guard lock(_state->mutex);
  _state->lines.clear();
}

}  // namespace engine
