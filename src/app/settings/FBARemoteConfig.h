#pragma once
// Remote values. The first FBARemoteConfig component of the process starts the one fetch from
// the remote-configuration service and, once fresh values have arrived, raises
// OnRemoteSettingsUpdated on the main thread; its object survives scene loads. The static
// readers answer a server value, or the caller's default (with a log line) when there is none
// or it does not parse.
//
// The fetch completes on a worker thread; its handler touches only the service, the log and
// the component's completion flag, which the component's wait polls once per frame.
#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Component.h"
#include "services/RemoteConfigService.h"

namespace app {

// Where remote values come from (the launcher's option); overrides the product configuration's
// "remoteConfigUrl". Takes effect when the service is first used.
void SetRemoteConfigUrl(std::string url);
// The shortest time between two fetches that reach the server (12 hours unless set; 0 in tests).
void SetRemoteConfigFetchIntervalSecs(double secs);

class FBARemoteConfig : public engine::Component {
 public:
  static constexpr bool SHOW_ERROR_DEFAULT = true;
  static constexpr std::string_view CACHE_FILE = "remote_config.json";

  static bool IsFirstStart();
  static engine::Event<>& OnRemoteSettingsUpdated();

  static bool HasRemoteKey(std::string_view key);
  static int GetInt(std::string_view key, int defaultValue, bool showError = SHOW_ERROR_DEFAULT);
  static std::string GetStr(std::string_view key, std::string_view defaultValue, bool showError = SHOW_ERROR_DEFAULT);
  static bool GetBool(std::string_view key, bool defaultValue, bool showError = SHOW_ERROR_DEFAULT);
  static bool UpdateValue(std::string_view key, int& value, bool showError = SHOW_ERROR_DEFAULT);
  static bool UpdateValue(std::string_view key, bool& value, bool showError = SHOW_ERROR_DEFAULT);

  // The process-wide service, made on first use from the settings above and the running
  // engine's cache folder (the cache of older versions in its data folder moves there).
  static services::RemoteConfigService& Service();
  // Forgets the service (waiting for a running fetch), the event's listeners and the settings.
  static void ResetForTests();

  std::string_view TypeName() const override { return "FBARemoteConfig"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Fetch();
  engine::Sequence WaitForFetchComplete();
  // Shared with the completion handler, which may outlive this component.
  std::shared_ptr<std::atomic<bool>> _fetchComplete = std::make_shared<std::atomic<bool>>(false);
};

// The number the system gives the calling thread (for the thread log lines).
long CurrentThreadNumber();

}  // namespace app
