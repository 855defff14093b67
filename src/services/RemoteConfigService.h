#pragma once
// Remote values: a JSON object of key to value fetched over https from a configured address
// (plain http only from this machine, for tests), never following a redirect to plain http.
//
// A fetch runs on a worker thread and ends in a completion handler called on that thread; the
// fetched values become current only when activated. Activated values, the address they came
// from and the time of the last successful fetch are kept in a cache file (written atomically),
// so that they count as server values from the start of the next run that asks the same address
// (a cache of another address, or one that names none, is ignored whole); the file is readable
// by the user alone. Fetches
// closer together than the minimum interval are throttled. Without an address every fetch
// fails, as on a device without network.
//
// The HTTP library is opened at the first fetch that goes to the server, so that a run without
// one never loads it (and its many dependencies); when it cannot be opened, that fetch and every
// later one fail with one error line.
//
// All operations are safe to call from any thread.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Result.h"

namespace services {

struct CurlApi;  // the functions of the HTTP library, once opened

// One value as the service holds it: its text and where it came from.
class RemoteValue {
 public:
  // Static: the key is unknown (empty text); Default: an in-app default; Remote: from the server.
  enum class Source { Static, Default, Remote };

  RemoteValue() = default;
  RemoteValue(std::string text, Source source) : _text(std::move(text)), _source(source) {}

  Source GetSource() const { return _source; }
  const std::string& AsString() const { return _text; }
  // A whole number, optionally signed, blanks around it allowed; an error naming the text otherwise.
  engine::Result<std::int64_t> AsInt64() const;
  // true/false (any case) or 1/0; an error naming the text otherwise.
  engine::Result<bool> AsBool() const;

 private:
  std::string _text;
  Source _source = Source::Static;
};

struct RemoteConfigSettings {
  // https://, or http:// to this machine (127.0.0.0/8, [::1], localhost); empty: no server.
  std::string url;
  std::filesystem::path cacheFile;  // empty: nothing kept between runs
  // Where an older version kept the cache: a file found there at start is moved to cacheFile, or
  // dropped when cacheFile exists already (being newer), so it is read once. Empty: none.
  std::filesystem::path formerCacheFile;
  double minimumFetchIntervalSecs = 12 * 3600.0;
  double timeoutSecs = 10;
  std::size_t maxResponseBytes = 64 * 1024;
  std::string httpLibrary = "libcurl.so.4";  // a file name for the dynamic loader
};

class RemoteConfigService {
 public:
  using Clock = std::chrono::system_clock;
  enum class FetchStatus { NoFetchYet, Success, Failure, Pending };
  enum class FailureReason { None, Throttled, Error };
  // How a fetch task ended.
  enum class Outcome { Completed, Faulted, Canceled };

  struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
    FailureReason lastFetchFailureReason = FailureReason::None;
    Clock::time_point fetchTime{};         // last successful fetch (also from an earlier run)
    Clock::time_point throttledEndTime{};  // no fetch reaches the server before this
    std::string error;                     // why the last fetch failed
  };

  // Runs on the worker thread that finished the fetch, after the status has been updated.
  using Completion = std::function<void(Outcome)>;

  explicit RemoteConfigService(RemoteConfigSettings settings);
  // Cancels a running fetch and waits for its thread.
  ~RemoteConfigService();
  RemoteConfigService(const RemoteConfigService&) = delete;
  RemoteConfigService& operator=(const RemoteConfigService&) = delete;

  void SetDefaults(std::map<std::string, std::string, std::less<>> defaults);
  // The current value: activated server value, else in-app default, else an empty static one.
  RemoteValue GetValue(std::string_view key) const;
  std::vector<std::string> Keys() const;  // keys with a server value, sorted

  // Fetches unless values younger than `maxCacheAgeSecs` were fetched already (0: always ask
  // the server, within the throttling). A fetch started while one runs fails at once.
  void FetchAsync(double maxCacheAgeSecs, Completion onComplete);
  // Makes the fetched values the current ones and saves them; false when nothing new was
  // fetched since the last activation.
  bool Activate();
  FetchInfo Info() const;

  const RemoteConfigSettings& Settings() const { return _settings; }
  // "2024-05-01 10:00:00" in local time (for log lines).
  static std::string FormatTime(Clock::time_point time);

 private:
  void RunFetch(Completion onComplete);
  void Finish(FetchStatus status, FailureReason reason, std::string error);
  void MoveFormerCache();
  void LoadCache();
  void SaveCache();  // called with _mutex held

  const RemoteConfigSettings _settings;
  mutable std::mutex _mutex;
  std::map<std::string, std::string, std::less<>> _defaults;
  std::map<std::string, std::string, std::less<>> _active;
  std::optional<std::map<std::string, std::string, std::less<>>> _fetched;  // not yet activated
  FetchInfo _info;
  bool _saveFailureReported = false;
  std::atomic<bool> _cancel{false};
  std::once_flag _curlOnce;
  std::unique_ptr<const CurlApi> _curl;  // null until opened, and when it cannot be
  std::string _curlError;
  std::vector<std::thread> _workers;
};

// Reads a server document: a JSON object whose members are texts, numbers or yes/no values
// (numbers and yes/no values become their text). An error for anything else; members of other
// types are skipped and named in `skipped`.
engine::Result<std::map<std::string, std::string, std::less<>>> ParseRemoteDocument(
    std::string_view body, std::vector<std::string>* skipped = nullptr);

}  // namespace services
