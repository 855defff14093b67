/*
 * Fetches a flat JSON object over HTTP on a worker thread and serves its entries as text values
 * that take precedence over the defaults. A fetch runs through FetchAsync, RunFetch, HttpGet and
 * ParseRemoteDocument; its result waits in _fetched until Activate moves it to _active, where
 * GetValue looks first. These sets and _info are shared by callers and workers under _mutex, which
 * is not held during the transfer or while a completion handler runs. The cache file carries the
 * active values, their address and the last fetch time into the next run.
 */
#include "services/RemoteConfigService.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Portability.h"
#include "engine/PrivateFiles.h"
#include "engine/RealTimeWork.h"
#include "engine/Text.h"

namespace services {

// The part of the HTTP library a fetch uses, looked up in the library opened at run time.
struct CurlApi {
  // The types come from the library's header, so calls through these pointers are still checked by
  // the compiler. OpenCurl hands out a CurlApi only when all of them are found, so its users need
  // no null checks.
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_perform) easyPerform = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
};

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// Gives 7.0 as "7", which AsInt64 can read back, and leaves 0.5 to FormatNumber. The bound of
// 9.2e18 lies just under the largest 64-bit integer (about 9.223e18), so the cast cannot overflow.
std::string NumberText(double d) {
  // Whole numbers keep their digits (the reader wants "7", not "7.0").
  if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18)
    return std::to_string(static_cast<std::int64_t>(d));
  char buffer[32];
  auto [end, ec] = engine::FormatNumber(buffer, buffer + sizeof buffer, d);
  return ec == std::errc{} ? std::string(buffer, end) : std::string("nan");
}

// Drops fractions of a second. A default time point, which stands for "never fetched", becomes 0,
// and LoadCache takes 0 for no fetch time.
std::int64_t ToUnixSecs(RemoteConfigService::Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// Keeps only the first name that was not found in `missing`, so a caller can look up a whole
// series and test once at the end.
template <class F>
void Find(void* library, const char* name, F& function, std::string& missing) {
  function = reinterpret_cast<F>(dlsym(library, name));
  if (!function && missing.empty()) missing = std::string("no ") + name;
}

// The library stays loaded for the rest of the process (it keeps global state after its init).
engine::Result<CurlApi> OpenCurl(const std::string& file) {
  // RTLD_NOW resolves the library's own references here, so a broken installation fails with a
  // message at this point and not in the middle of a transfer.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // Read once into a variable, because dlerror clears its message when it is called.
    const char* why = dlerror();
    return engine::Error{"", 0, "cannot load the HTTP library " + file + (why ? std::string(": ") + why : std::string())};
  }
  CurlApi api;
  std::string missing;
  Find(library, "curl_global_init", api.globalInit, missing);
  Find(library, "curl_easy_init", api.easyInit, missing);
  Find(library, "curl_easy_setopt", api.easySetopt, missing);
  Find(library, "curl_easy_perform", api.easyPerform, missing);
  Find(library, "curl_easy_getinfo", api.easyGetinfo, missing);
  Find(library, "curl_easy_cleanup", api.easyCleanup, missing);
  Find(library, "curl_easy_strerror", api.easyStrerror, missing);
  // Closing is still possible here: the library's global init has not run yet.
  if (!missing.empty()) {
    dlclose(library);
    return engine::Error{"", 0, "cannot use the HTTP library " + file + ": " + missing};
  }
  if (api.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return engine::Error{"", 0, "cannot start the HTTP library " + file};
  return api;
}

// The body is filled in on failures as well, so `error` has to be checked before the body is used.
struct HttpResult {
  long status = 0;
  std::string body;
  std::string error;  // empty on a transfer that reached the server and came back whole
  bool canceled = false;
};

// Lives on the stack of HttpGet for one transfer; both callbacks get a pointer to it. `cancel` is
// borrowed and must outlive the transfer.
struct Transfer {
  std::string body;
  std::size_t maxBytes;
  bool tooLarge = false;
  const std::atomic<bool>* cancel;
};

// Collects the body piece by piece. A body of exactly maxBytes is accepted: with a limit of 100
// and 90 held, 10 more are kept and 11 abort. The flag lets HttpGet name the size as the cause,
// since the library itself reports just a failed write.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (t->body.size() + bytes > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, bytes);
  return bytes;
}

// The library calls this repeatedly during a transfer, also while no data arrives. A result other
// than 0 ends it with CURLE_ABORTED_BY_CALLBACK, which HttpGet reports as canceled.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

// The values switch the parental gate, so they come over https only, from the first address to
// the last redirect; plain http is for a server on this machine (tests).
bool IsLoopbackHttp(std::string_view url) {
  constexpr std::string_view SCHEME = "http://";
  if (url.size() < SCHEME.size() || !engine::EqualsIgnoreCase(url.substr(0, SCHEME.size()), SCHEME)) return false;
  std::string_view authority = url.substr(SCHEME.size());
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return false;  // user names only blur the host
  // Handled before the port is cut off, because this address contains colons itself. After the
  // bracket only the end or a port may follow.
  if (authority.starts_with("[::1]")) return authority.size() == 5 || authority[5] == ':';
  const std::string_view host = authority.substr(0, authority.find(':'));
  if (engine::EqualsIgnoreCase(host, "localhost")) return true;
  // 127.0.0.0/8 as four decimal parts.
  int parts = 0;
  for (size_t start = 0; start <= host.size(); ++parts) {
    const size_t end = std::min(host.find('.', start), host.size());
    const std::string_view part = host.substr(start, end - start);
    int value = -1;
    const auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The parse must reach the end of the part, so "12a" does not pass as 12.
    const bool decimal = !part.empty() && part.size() <= 3 && ec == std::errc{} && p == part.data() + part.size();
    if (!decimal || value > 255) return false;
    if (parts == 0 && value != 127) return false;
    start = end + 1;
  }
  return parts == 4;
}

bool IsHttps(std::string_view url) {
  constexpr std::string_view SCHEME = "https://";
  return url.size() > SCHEME.size() && engine::EqualsIgnoreCase(url.substr(0, SCHEME.size()), SCHEME);
}

// Runs one transfer and blocks the calling thread until it ends, times out or is canceled. Once
// the handle exists, it is released on each way out.
HttpResult HttpGet(const CurlApi& api, const RemoteConfigSettings& settings, const std::atomic<bool>& cancel) {
  HttpResult result;
  CURL* curl = api.easyInit();
  if (!curl) {
    result.error = "cannot start a transfer";
    return result;
  }
  // The handle keeps plain pointers to this object and to errorText, so both must stay in place
  // until easyPerform has returned.
  Transfer transfer{{}, settings.maxResponseBytes, false, &cancel};
  char errorText[CURL_ERROR_SIZE] = {};
  // 2.5 seconds become 2500 ms. Less than one millisecond becomes 0, which the library takes as no
  // limit on the whole transfer.
  const long timeoutMs = static_cast<long>(settings.timeoutSecs * 1000);
  // A transfer with an option that did not take (an older library, say) would run with that
  // library's default, which may allow plain http: it does not start then.
  CURLcode setup = CURLE_OK;
  // The first failure is kept and later options are skipped, so one test after the list is enough.
  // easySetopt is variadic and reads numeric options as long, hence the L on the numbers: a plain
  // int would have the wrong type.
  const auto set = [&](CURLoption option, auto value) {
    if (setup == CURLE_OK) setup = api.easySetopt(curl, option, value);
  };
  set(CURLOPT_URL, settings.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, IsHttps(settings.url) ? "https" : "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 3L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, timeoutMs);
  set(CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  set(CURLOPT_USERAGENT, "Tavimo");
  set(CURLOPT_ERRORBUFFER, errorText);
  set(CURLOPT_WRITEFUNCTION, OnBody);
  set(CURLOPT_WRITEDATA, &transfer);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, OnProgress);
  set(CURLOPT_XFERINFODATA, &transfer);
  if (setup != CURLE_OK) {
    api.easyCleanup(curl);
    result.error = std::string("cannot set up the transfer: ") + api.easyStrerror(setup);
    return result;
  }
  const CURLcode code = api.easyPerform(curl);
  // Has to come before easyCleanup, which frees the handle that holds the status.
  if (api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &result.status) != CURLE_OK) result.status = 0;
  api.easyCleanup(curl);
  // The order of these tests matters: a cancel and an oversized body also leave `code` at an
  // error, and would otherwise be reported with the library's general text.
  if (code == CURLE_ABORTED_BY_CALLBACK) {
    result.canceled = true;
    result.error = "canceled";
  } else if (transfer.tooLarge) {
    result.error = "response larger than " + std::to_string(settings.maxResponseBytes) + " bytes";
  } else if (code != CURLE_OK) {
    // The buffer has the more precise text but may be left empty; the general text for the code
    // then stands in.
    result.error = errorText[0] ? errorText : api.easyStrerror(code);
  } else if (result.status < 200 || result.status > 299) {
    // A complete answer such as a 404 page counts as a failure too, so RunFetch does not parse its
    // body as values.
    result.error = "HTTP status " + std::to_string(result.status);
  }
  result.body = std::move(transfer.body);
  return result;
}

}  // namespace

// ---------------------------------------------------------------- values

engine::Result<std::int64_t> RemoteValue::AsInt64() const {
  // Surrounding blanks are ignored, and a leading plus is removed because from_chars does not
  // accept one: " +42 " gives 42.
  std::string_view text = engine::Trim(_text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Tested before the general failure so that a number with too many digits gets its own message.
  if (ec == std::errc::result_out_of_range)
    return engine::Error{"", 0, "\"" + _text + "\" is out of the range of a 64-bit whole number"};
  // The parse must use up the whole text: "4.0" stops at the dot and is refused, not cut to 4.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
    return engine::Error{"", 0, "\"" + _text + "\" is not a whole number"};
  return value;
}

// Accepts 1, 0, true and false, the words in any case; other words, "yes" among them, are an
// error. A JSON true arrives as "true" and a JSON 1 as "1", so both read as true.
engine::Result<bool> RemoteValue::AsBool() const {
  const std::string_view text = engine::Trim(_text);
  if (text == "1" || engine::EqualsIgnoreCase(text, "true")) return true;
  if (text == "0" || engine::EqualsIgnoreCase(text, "false")) return false;
  return engine::Error{"", 0, "\"" + _text + "\" is not a yes/no value"};
}

// Turns each text, number or yes/no entry into text. An entry of another type, such as null, a
// list or a nested object, costs only itself: its key goes to `skipped`, which may be null, and
// the rest is kept.
engine::Result<Values> ParseRemoteDocument(std::string_view body, std::vector<std::string>* skipped) {
  auto document = engine::Json::Parse(body, engine::Json::Mode::Strict);
  if (!document) return engine::Error{"", 0, "not JSON: " + document.error().message};
  if (!document->IsObject()) return engine::Error{"", 0, "not a JSON object"};
  Values values;
  for (const auto& [key, value] : document->AsObject()) {
    switch (value.GetType()) {
      case engine::JsonValue::Type::String: values[key] = value.AsString(); break;
      // Numbers pass through a double, which holds whole numbers exactly up to 2^53. A longer one
      // keeps its digits only if the server sends it as a text.
      case engine::JsonValue::Type::Number: values[key] = NumberText(value.AsNumber()); break;
      case engine::JsonValue::Type::Bool: values[key] = value.AsBool() ? "true" : "false"; break;
      default:
        if (skipped) skipped->push_back(key);
        break;
    }
  }
  return values;
}

// ---------------------------------------------------------------- service

RemoteConfigService::RemoteConfigService(RemoteConfigSettings settings) : _settings(std::move(settings)) { LoadCache(); }

// The flag is set before the wake-up, so that a worker that wakes finds it set. The workers use
// this object and are joined before its members go. Handlers may still run during the joins, so
// what they refer to must outlive the service, and a handler must not destroy the service: its
// thread would join itself.
RemoteConfigService::~RemoteConfigService() {
  _cancel = true;
  engine::RealTimeWork::WakeAll();
  for (auto& worker : _workers)
    if (worker.joinable()) worker.join();
}

// Replaces the whole set; earlier defaults that are absent from the new one are gone.
void RemoteConfigService::SetDefaults(std::map<std::string, std::string, std::less<>> defaults) {
  std::lock_guard lock(_mutex);
  _defaults = std::move(defaults);
}

// An active value wins over a default, and a key in neither set gives a default-constructed
// RemoteValue. Fetched values that are not activated yet do not show here.
RemoteValue RemoteConfigService::GetValue(std::string_view key) const {
  std::lock_guard lock(_mutex);
  if (auto it = _active.find(key); it != _active.end()) return {it->second, RemoteValue::Source::Remote};
  if (auto it = _defaults.find(key); it != _defaults.end()) return {it->second, RemoteValue::Source::Default};
  return {};
}

// Lists the keys of the active set only; a key that has just a default is not among them.
std::vector<std::string> RemoteConfigService::Keys() const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> keys;
  for (const auto& entry : _active) keys.push_back(entry.first);
  return keys;
}

RemoteConfigService::FetchInfo RemoteConfigService::Info() const {
  std::lock_guard lock(_mutex);
  return _info;
}

// With threads, the handler is called on a worker, not on the caller's thread. While one fetch is
// pending, a further call starts no transfer: its handler gets Faulted and _info stays as it is
// for the running fetch.
void RemoteConfigService::FetchAsync(double maxCacheAgeSecs, Completion onComplete) {
  if constexpr (!engine::HAS_THREADS) {
    // No worker to fetch on (a browser page without threads): the fetch fails at once, on this
    // thread, and the cached and default values stay.
    Finish(FetchStatus::Failure, FailureReason::Error, "no worker thread to fetch on");
    if (onComplete) onComplete(Outcome::Faulted);
    return;
  }
  // Taken only after the branch above, because Finish locks the same mutex.
  std::lock_guard lock(_mutex);
  // Besides the transfer's own timeout: opening the library, looking up the name.
  constexpr double SETUP_SECS = 5;
  engine::RealTimeWork::Token inFlight = engine::RealTimeWork::Begin(_settings.timeoutSecs + SETUP_SECS);
  const auto giveUp = [this] { return _cancel.load(); };
  // Each worker's token ends with its function object, after the completion handler.
  if (_info.lastFetchStatus == FetchStatus::Pending) {
    _workers.emplace_back([inFlight = std::move(inFlight), giveUp, onComplete = std::move(onComplete)] {
      inFlight.WaitForTurn(giveUp);
      if (onComplete) onComplete(Outcome::Faulted);
    });
    return;
  }
  const auto now = Clock::now();
  // With a maximum age of 60, a fetch 30 seconds ago is fresh and the call succeeds without a
  // transfer. An age of 0 or less goes on to RunFetch, where the throttle still applies.
  const bool fresh = maxCacheAgeSecs > 0 && _info.fetchTime != Clock::time_point{} &&
                     now - _info.fetchTime < std::chrono::duration<double>(maxCacheAgeSecs);
  // Set under the same lock as the test above, so two calls at once cannot both start a fetch. The
  // worker has to end in Finish, or the status would stay Pending and later fetches would be
  // turned away.
  _info.lastFetchStatus = FetchStatus::Pending;
  _workers.emplace_back([this, fresh, inFlight = std::move(inFlight), giveUp, onComplete = std::move(onComplete)] {
    inFlight.WaitForTurn(giveUp);
    if (fresh) {
      Finish(FetchStatus::Success, FailureReason::None, {});
      if (onComplete) onComplete(Outcome::Completed);
      return;
    }
    RunFetch(onComplete);
  });
}

// Runs on a worker without the lock. Each way out calls Finish first and the handler second, so a
// handler finds the final status in Info and may start another fetch.
void RemoteConfigService::RunFetch(Completion onComplete) {
  const auto complete = [&](Outcome outcome) {
    if (onComplete) onComplete(outcome);
  };
  bool throttled = false;
  {
    std::lock_guard lock(_mutex);
    // Converted to the clock's own ticks so that the sum with fetchTime can be stored as a time
    // point. With an interval of 3600, a fetch at 12:00 holds off the next until 13:00. Failed
    // fetches leave fetchTime alone and so do not extend the wait.
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(_settings.minimumFetchIntervalSecs));
    throttled = _settings.minimumFetchIntervalSecs > 0 && _info.fetchTime != Clock::time_point{} &&
                Clock::now() < _info.fetchTime + interval;
    if (throttled) _info.throttledEndTime = _info.fetchTime + interval;
  }
  if (throttled) {
    Finish(FetchStatus::Failure, FailureReason::Throttled, "throttled");
    complete(Outcome::Faulted);
    return;
  }
  if (_settings.url.empty()) {
    Finish(FetchStatus::Failure, FailureReason::Error, "no remote configuration address");
    complete(Outcome::Faulted);
    return;
  }
  // Tested before the library is opened, so a refused address does not load it.
  if (!IsHttps(_settings.url) && !IsLoopbackHttp(_settings.url)) {
    Finish(FetchStatus::Failure, FailureReason::Error,
           "remote values are fetched over https only (plain http from this machine only): " + _settings.url);
    complete(Outcome::Faulted);
    return;
  }
  // A failure is final for this once-flag too: later fetches report the stored _curlError without
  // trying the library again, and the log gets the message once.
  std::call_once(_curlOnce, [this] {
    if (const engine::Result<CurlApi> api = OpenCurl(_settings.httpLibrary)) {
      _curl = std::make_unique<const CurlApi>(*api);
    } else {
      _curlError = api.error().message;
      engine::Log::Error("ERROR: " + _curlError + "; remote values cannot be fetched");
    }
  });
  if (!_curl) {
    Finish(FetchStatus::Failure, FailureReason::Error, _curlError);
    complete(Outcome::Faulted);
    return;
  }
  // Done without _mutex, so values can be read while the transfer waits for the network.
  HttpResult http = HttpGet(*_curl, _settings, _cancel);
  if (!http.error.empty()) {
    Finish(FetchStatus::Failure, FailureReason::Error, http.error);
    complete(http.canceled ? Outcome::Canceled : Outcome::Faulted);
    return;
  }
  std::vector<std::string> skipped;
  auto values = ParseRemoteDocument(http.body, &skipped);
  for (const auto& key : skipped)
    engine::Log::Warning("* RemoteConfig: \"" + key + "\" ignored: not a text, number or yes/no value");
  if (!values) {
    Finish(FetchStatus::Failure, FailureReason::Error, values.error().message);
    complete(Outcome::Faulted);
    return;
  }
  {
    std::lock_guard lock(_mutex);
    // Only staged: the active values stay until Activate. A result that was never activated is
    // replaced.
    _fetched = std::move(*values);
    _info.fetchTime = Clock::now();
    // SaveCache writes the active values, not the ones just fetched; those reach the file with
    // Activate.
    SaveCache();  // the fetch time throttles the next run too
  }
  // Outside the block above, since Finish takes the lock itself.
  Finish(FetchStatus::Success, FailureReason::None, {});
  complete(Outcome::Completed);
}

// The caller must not hold _mutex. A success passes an empty text and so clears the message of an
// earlier failure.
void RemoteConfigService::Finish(FetchStatus status, FailureReason reason, std::string error) {
  std::lock_guard lock(_mutex);
  _info.lastFetchStatus = status;
  _info.lastFetchFailureReason = reason;
  _info.error = std::move(error);
}

// Swaps in the fetched set as a whole: a key the new document lacks falls back to its default.
// Returns false when nothing was fetched since the last call.
bool RemoteConfigService::Activate() {
  std::lock_guard lock(_mutex);
  if (!_fetched) return false;
  _active = std::move(*_fetched);
  // A moved-from optional still counts as filled; without the reset the next call would activate
  // whatever the move left behind.
  _fetched.reset();
  SaveCache();
  return true;
}

// ---------------------------------------------------------------- cache file

void RemoteConfigService::MoveFormerCache() {
  const std::filesystem::path& former = _settings.formerCacheFile;
  std::error_code ec;
  // symlink_status looks at the entry itself, so a link whose target is gone still counts as
  // present.
  if (former.empty() || _settings.cacheFile.empty() || former == _settings.cacheFile ||
      !std::filesystem::exists(std::filesystem::symlink_status(former, ec)))
    return;
  // A cache at the new place wins, and the former one is deleted unread.
  if (std::filesystem::exists(std::filesystem::symlink_status(_settings.cacheFile, ec))) {
    std::filesystem::remove(former, ec);
    engine::Log::Info("* RemoteConfig: removed the old cache " + former.string() + ", " +
                      _settings.cacheFile.string() + " is newer");
    return;
  }
  // Copied as the app's own file and then removed, which also works across file systems; a link
  // in its place is not followed, and a cache that cannot be moved stays where it is.
  const std::optional<std::string> text = engine::ReadPrivateFile(former);
  if (!text || !engine::CreatePrivateFolder(_settings.cacheFile.parent_path()) ||
      !engine::ReplacePrivateFile(_settings.cacheFile, *text)) {
    engine::Log::Warning("* RemoteConfig: could not move the old cache " + former.string() + " to " +
                         _settings.cacheFile.string());
    return;
  }
  // Removed only once the new file is written. If the run ends in between, both exist and the next
  // start removes the former one above.
  std::filesystem::remove(former, ec);
  engine::Log::Info("* RemoteConfig: moved the cache from " + former.string() + " to " + _settings.cacheFile.string());
}

// Called from the constructor, before there are workers, and so works without the lock.
void RemoteConfigService::LoadCache() {
  if (_settings.cacheFile.empty()) return;
  // Comes before the test for the file, so that a cache moved just now is loaded in the same run.
  MoveFormerCache();
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(_settings.cacheFile, ec))) return;  // a first run
  // Read as the app's own file: a link in its place (or anything but a plain file) is not read.
  std::optional<engine::JsonValue> document;
  if (const std::optional<std::string> text = engine::ReadPrivateFile(_settings.cacheFile))
    if (auto parsed = engine::Json::Parse(*text); parsed && parsed->IsObject()) document = std::move(*parsed);
  if (!document) {
    engine::Log::Warning("* RemoteConfig: ignored the unreadable cache " + _settings.cacheFile.string());
    return;
  }
  // The values count only for the address they came from: a cache left by a run that asked
  // another server, or put there by hand (an older cache, which names no address, among them),
  // is not this server's word, and neither is its fetch time.
  const engine::JsonValue& origin = (*document)["url"];
  // An empty address never matches, not even an empty one in the settings, so a run without an
  // address starts with no cached values.
  if (!origin.IsString() || origin.AsString().empty() || origin.AsString() != _settings.url) {
    engine::Log::Warning("* RemoteConfig: ignored the cache " + _settings.cacheFile.string() + ": " +
                         (origin.IsString() ? "its values came from '" + origin.AsString() + "'"
                                            : std::string("it does not say where its values came from")) +
                         ", not from the address configured now");
    return;
  }
  for (const auto& [key, value] : (*document)["values"].AsObject())
    if (value.IsString()) _active[key] = value.AsString();
  // A fetch time past now and one throttle period (a clock that was set back, a damaged file)
  // would hold off every fetch until then; such a time is taken for none.
  const double fetchSecs = (*document)["fetchTimeUnixSecs"].AsNumber(0);
  // With now at 1000 and an interval of 3600 the limit is 4600: a stored 4000 is kept, 5000 is
  // dropped. A negative interval counts as 0 and cannot move the limit before now.
  const double latestSecs =
      static_cast<double>(ToUnixSecs(Clock::now())) + std::max(0.0, _settings.minimumFetchIntervalSecs);
  if (fetchSecs > latestSecs)
    engine::Log::Warning("* RemoteConfig: ignored the cached fetch time, which lies beyond the throttle period");
  else if (fetchSecs > 0)
    _info.fetchTime = Clock::time_point(std::chrono::seconds(static_cast<std::int64_t>(fetchSecs)));
}

// The caller holds _mutex, as RunFetch and Activate do; locking here again would block them.
void RemoteConfigService::SaveCache() {
  if (_settings.cacheFile.empty()) return;
  engine::JsonValue::Object values;
  for (const auto& [key, value] : _active) values[key] = engine::JsonValue(value);
  engine::JsonValue::Object root;
  root["url"] = engine::JsonValue(_settings.url);
  root["values"] = engine::JsonValue(std::move(values));
  // Stored as a number of seconds, the form in which LoadCache compares it with the clock.
  root["fetchTimeUnixSecs"] = engine::JsonValue(static_cast<double>(ToUnixSecs(_info.fetchTime)));
  const std::string text = engine::Json::Write(engine::JsonValue(std::move(root)));

  const bool written = engine::CreatePrivateFolder(_settings.cacheFile.parent_path()) &&
                       engine::ReplacePrivateFile(_settings.cacheFile, text);
  // Reported once per service object, however often saving fails afterwards.
  if (!written && !_saveFailureReported) {
    _saveFailureReported = true;
    engine::Log::Error("ERROR: remote values cannot be saved to " + _settings.cacheFile.string() +
                       "; they are kept in memory for this run");
  }
}

// Gives local time, not UTC. localtime_r fills the caller's own struct, so threads formatting at
// once do not share a buffer. A four-digit year makes 19 characters, which fit into the 32.
std::string RemoteConfigService::FormatTime(Clock::time_point time) {
  const std::time_t t = Clock::to_time_t(time);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace services
