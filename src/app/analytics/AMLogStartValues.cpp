#include "app/analytics/AMLogStartValues.h"

#include "app/analytics/FBALogStartValues.h"
#include "app/settings/FBARemoteConfig.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace app {

bool AMLogStartValues::_isReported = false;

const engine::MessageTable* AMLogStartValues::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&AMLogStartValues::doLogValues>("doLogValues"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void AMLogStartValues::Awake() {
  if (_isReported) return;
  _isReported = true;
  Invoke("doLogValues", REPORT_DELAY_SECS);
  // Uses nothing of this component: it keeps listening after the component is gone.
  FBARemoteConfig::OnRemoteSettingsUpdated().AddListener(
      [] { engine::Log::Info(engine::Format("* RS: {0} == {1}", {"TestValue", FBALogStartValues::TestValue()})); });
}

void AMLogStartValues::doLogValues() {
  // The app-metrics service is not connected: the values are gathered and go nowhere.
  (void)FBALogStartValues::StartValues();
}

}  // namespace app
