/*
 * Turns analytics events into JSON lines, appends them to a file and keeps the latest ones in
 * memory. LogEvent drives the rest: ToJsonLine builds the line, Append writes it, and the event is
 * then stored in memory whether or not the write worked. An empty folder means memory only, and a
 * failed write sets _failed, which makes later calls skip the file.
 */
#include "services/AnalyticsService.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Portability.h"
#include "engine/PrivateFiles.h"
#include "engine/Time.h"

namespace services {
namespace {

std::string RealText(double d) {
  if (!std::isfinite(d)) return "null";  // JSON has no infinities
  char buffer[32];
  auto [end, ec] = engine::FormatNumber(buffer, buffer + sizeof buffer, d);
  return ec == std::errc{} ? std::string(buffer, end) : std::string("null");
}

std::string Timestamp() {
  // Without an engine the time is an empty string, so the line keeps its "time" field.
  if (!engine::Engine::CurrentOrNull()) return {};
  const engine::LocalDateTime now = engine::Device::Now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  return text;
}

}  // namespace

AnalyticsService::AnalyticsService(std::filesystem::path folder, std::size_t maxFileBytes)
    : _folder(std::move(folder)), _maxFileBytes(maxFileBytes) {}

std::filesystem::path AnalyticsService::FilePath() const { return _folder.empty() ? _folder : _folder / "analytics.jsonl"; }

std::string AnalyticsService::ToJsonLine(const Event& event, std::string_view timestamp, double realtimeSecs) {
  // Written by hand so that the parameters keep their order.
  std::string line = "{\"time\":" + engine::Json::Quote(timestamp) + ",\"realtimeSecs\":" + RealText(realtimeSecs) +
                     ",\"event\":" + engine::Json::Quote(event.name) + ",\"params\":{";
  for (size_t i = 0; i < event.parameters.size(); ++i) {
    const Parameter& p = event.parameters[i];
    if (i > 0) line += ',';
    line += engine::Json::Quote(p.name) + ':';
    // Whole numbers bypass RealText, since a double cannot hold every integer above 2^53 exactly.
    if (const auto* text = std::get_if<std::string>(&p.value)) line += engine::Json::Quote(*text);
    else if (const auto* whole = std::get_if<std::int64_t>(&p.value)) line += std::to_string(*whole);
    else line += RealText(std::get<double>(p.value));
  }
  return line + "}}";
}

void AnalyticsService::LogEvent(Event event) {
  if (!_folder.empty() && !_failed) {
    const double realtime = engine::Engine::CurrentOrNull() ? engine::Time::RealtimeSinceStartup() : 0.0;
    if (!Append(ToJsonLine(event, Timestamp(), realtime) + "\n")) {
      _failed = true;
      engine::Log::Error("ERROR: analytics events cannot be written to " + FilePath().string() +
                         "; they are kept in memory for this run");
    }
  }
  // Moved only now because ToJsonLine above still reads the event.
  _recent.push_back(std::move(event));
  if (_recent.size() > RECENT_EVENTS) _recent.pop_front();
}

bool AnalyticsService::Append(const std::string& line) {
  using engine::PrivateFile;
  if (!engine::CreatePrivateFolder(_folder)) return false;
  const std::filesystem::path file = FilePath();
  PrivateFile out = PrivateFile::Open(file, PrivateFile::Mode::Append);
  // Counts the new line too: with a limit of 1000 bytes, a 950-byte file takes 50 more, but 60
  // starts a new file.
  if (out.IsOpen() && out.SizeBytes() + line.size() > _maxFileBytes) {
    out.Close();
    std::error_code ec;
    // Closed first, as Windows can refuse to rename an open file. The rename replaces an earlier
    // analytics.1.jsonl, so one older file is kept.
    std::filesystem::rename(file, _folder / "analytics.1.jsonl", ec);
    if (ec) return false;
    out = PrivateFile::Open(file, PrivateFile::Mode::Append);
  }
  return out.Write(line) && out.Close();
}

}  // namespace services
