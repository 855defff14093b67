#include "app/settings/FBARemoteConfig.h"

#include <unistd.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/Text.h"

namespace app {
namespace {

using services::RemoteConfigService;
using services::RemoteValue;

struct RemoteState {
  // Unset means "ask the product configuration"; a set but empty text still overrides it.
  std::optional<std::string> url;
  double fetchIntervalSecs = services::RemoteConfigSettings{}.minimumFetchIntervalSecs;
  std::unique_ptr<RemoteConfigService> service;
  bool isFirstStart = true;
  engine::Event<> onUpdated;
};

RemoteState& State() {
  // A function-local static is built on first use, so code that runs during static initialisation
  // can already reach it.
  static RemoteState state;
  return state;
}

// The product configuration's address, if it names one.
std::string ConfiguredUrl() {
  // No engine, no "products" text and a document that does not parse all lead to an empty address
  // instead of an error.
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return {};
  auto products = engine->Resources().LoadText("products");
  if (!products) return {};
  auto document = engine::Json::Parse(products->Text(), engine::Json::Mode::Lenient);
  return document ? (*document)["remoteConfigUrl"].AsString() : std::string();
}

std::string ToText(int value) { return std::to_string(value); }
std::string ToText(bool value) { return engine::BoolToString(value); }
std::string ToText(const std::string& value) { return value; }

// The second parameter is never read; its type alone picks the overload that matches the T of
// Read.
engine::Result<int> ReadAs(const RemoteValue& value, int) {
  const auto whole = value.AsInt64();
  if (!whole) return whole.error();
  // Only the low 32 bits stay, so 4294967301 becomes 5.
  return static_cast<int>(*whole);  // cut to 32 bits
}
engine::Result<bool> ReadAs(const RemoteValue& value, bool) { return value.AsBool(); }
engine::Result<std::string> ReadAs(const RemoteValue& value, const std::string&) { return value.AsString(); }

// The reading rules shared by every form: the server value, else the fallback with a log line.
template <class T>
T Read(std::string_view key, const T& fallback, bool showError, bool* fromServer) {
  if (fromServer) *fromServer = false;
  const std::string k(key);
  if (!FBARemoteConfig::HasRemoteKey(key)) {
    // A key the server does not set is the normal case, not a fault: its default holds.
    if (showError) engine::Log::Info(engine::Format("* RS:> NO Key: {0} == {1}", {k, ToText(fallback)}));
    return fallback;
  }
  const engine::Result<T> value = ReadAs(FBARemoteConfig::Service().GetValue(key), fallback);
  if (!value) {
    engine::Log::Error(
        engine::Format("* RS:> ERROR Key: {0} == {1}, Exception: {2}", {k, ToText(fallback), value.error().message}));
    return fallback;
  }
  engine::Log::Info(engine::Format("* RS:> {0} == {1}", {k, ToText(*value)}));
  if (fromServer) *fromServer = true;
  return *value;
}

template <class T>
bool UpdateFrom(std::string_view key, T& value, bool showError) {
  bool fromServer = false;
  // The variable is its own fallback, so without a usable server value it is assigned what it
  // already held.
  value = Read<T>(key, value, showError, &fromServer);
  return fromServer;
}

}  // namespace

void SetRemoteConfigUrl(std::string url) { State().url = std::move(url); }
// Like the address, this is copied into the settings when Service() builds the service; a later
// call changes nothing until ResetForTests, which also discards the value.
void SetRemoteConfigFetchIntervalSecs(double secs) { State().fetchIntervalSecs = secs; }

long CurrentThreadNumber() { return static_cast<long>(::gettid()); }

bool FBARemoteConfig::IsFirstStart() { return State().isFirstStart; }
engine::Event<>& FBARemoteConfig::OnRemoteSettingsUpdated() { return State().onUpdated; }

RemoteConfigService& FBARemoteConfig::Service() {
  RemoteState& state = State();
  if (!state.service) {
    services::RemoteConfigSettings settings;
    settings.url = state.url ? *state.url : ConfiguredUrl();
    settings.minimumFetchIntervalSecs = state.fetchIntervalSecs;
    // The values can be fetched again, so they are a cache ($XDG_CACHE_HOME/tavimo); older
    // versions kept them in the data folder, from where they move on the first start.
    if (engine::Engine* engine = engine::Engine::CurrentOrNull(); engine && !engine->Config().cacheDir.empty()) {
      settings.cacheFile = engine->Config().cacheDir / CACHE_FILE;
      if (!engine->Config().dataDir.empty()) settings.formerCacheFile = engine->Config().dataDir / CACHE_FILE;
    }
    state.service = std::make_unique<RemoteConfigService>(std::move(settings));
  }
  return *state.service;
}

void FBARemoteConfig::ResetForTests() {
  RemoteState& state = State();
  state.service.reset();  // joins a running fetch before the rest is forgotten
  // Also sets isFirstStart back to true, so the next component to awake fetches again.
  state = RemoteState{};
}

bool FBARemoteConfig::HasRemoteKey(std::string_view key) {
  // Only a value whose source is the server counts; one that comes from defaults answers false.
  return Service().GetValue(key).GetSource() == RemoteValue::Source::Remote;
}

int FBARemoteConfig::GetInt(std::string_view key, int defaultValue, bool showError) {
  return Read<int>(key, defaultValue, showError, nullptr);
}
std::string FBARemoteConfig::GetStr(std::string_view key, std::string_view defaultValue, bool showError) {
  return Read<std::string>(key, std::string(defaultValue), showError, nullptr);
}
bool FBARemoteConfig::GetBool(std::string_view key, bool defaultValue, bool showError) {
  return Read<bool>(key, defaultValue, showError, nullptr);
}
bool FBARemoteConfig::UpdateValue(std::string_view key, int& value, bool showError) { return UpdateFrom(key, value, showError); }
bool FBARemoteConfig::UpdateValue(std::string_view key, bool& value, bool showError) { return UpdateFrom(key, value, showError); }

// ---------------------------------------------------------------- the one fetch

void FBARemoteConfig::Awake() {
  engine::Log::Info("FBARemoteConfig.Awake()");
  RemoteState& state = State();
  // Later components stop here: they start no fetch and are not kept across scene loads by this
  // code.
  if (!state.isFirstStart) return;
  state.isFirstStart = false;
  // The wait for the fetch lives on this component: kept across scene loads, so that the notice
  // of fresh values comes also when the child has left the first screen before they arrived.
  Owner().DontDestroyOnLoad();
  // The service gets no defaults of its own, since each reader passes its fallback with the call.
  Service().SetDefaults({});
  Fetch();
}

// This number can be compared with those logged by the fetch handler and by the wait, to see which
// thread each ran on.
void FBARemoteConfig::Start() { engine::Log::Info("@ Main Thread: " + std::to_string(CurrentThreadNumber())); }

void FBARemoteConfig::Fetch() {
  StartSequence(WaitForFetchComplete());
  engine::Log::Info("Fetching data...");
  RemoteConfigService* service = &Service();  // outlives the handler: it joins its workers
  service->FetchAsync(0, [service, flag = _fetchComplete](RemoteConfigService::Outcome outcome) {
    switch (outcome) {
      case RemoteConfigService::Outcome::Canceled: engine::Log::Info("FBARemoteConfigInit: Fetch canceled."); break;
      case RemoteConfigService::Outcome::Faulted: engine::Log::Info("FBARemoteConfigInit: Fetch encountered an error."); break;
      case RemoteConfigService::Outcome::Completed:
        engine::Log::Info("FBARemoteConfigInit: Fetch completed successfully!");
        break;
    }
    const RemoteConfigService::FetchInfo info = service->Info();
    switch (info.lastFetchStatus) {
      case RemoteConfigService::FetchStatus::Success:
        service->Activate();
        engine::Log::Info(engine::Format("FBARemoteConfigInit: Remote data loaded and ready (last fetch time {0}).",
                                         {RemoteConfigService::FormatTime(info.fetchTime)}));
        engine::Log::Info("@ FetchComplete Thread: " + std::to_string(CurrentThreadNumber()));
        flag->store(true);
        break;
      case RemoteConfigService::FetchStatus::Failure:
        if (info.lastFetchFailureReason == RemoteConfigService::FailureReason::Throttled) {
          engine::Log::Info("FBARemoteConfigInit: Fetch throttled until " +
                            RemoteConfigService::FormatTime(info.throttledEndTime));
        } else if (info.lastFetchFailureReason == RemoteConfigService::FailureReason::Error) {
          if (service->Settings().url.empty()) {  // none configured, or --remote-config none: no fault
            engine::Log::Info("FBARemoteConfigInit: Fetch failed for unknown reason");
            engine::Log::Info("* RS: fetch failed: " + info.error);
          } else {
            engine::Log::Error("FBARemoteConfigInit: Fetch failed for unknown reason");
            engine::Log::Warning("* RS: fetch failed: " + info.error);
          }
        }
        break;
      case RemoteConfigService::FetchStatus::Pending:
        engine::Log::Info("FBARemoteConfigInit: Latest Fetch call still pending.");
        break;
      case RemoteConfigService::FetchStatus::NoFetchYet: break;
    }
  });
}

engine::Sequence FBARemoteConfig::WaitForFetchComplete() {
  // A plain pointer: the flag lives as long as this component, and so does this sequence.
  std::atomic<bool>* done = _fetchComplete.get();
  done->store(false);
  co_await engine::Until([done] { return done->load(); });
  engine::Log::Info("@ WaitForFetchComplete Thread: " + std::to_string(CurrentThreadNumber()));
  // Raised from the sequence and not from the fetch handler, so listeners run on the main thread
  // and need no locking against it.
  OnRemoteSettingsUpdated().Invoke();
}

}  // namespace app
