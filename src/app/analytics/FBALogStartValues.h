#pragma once
// Reports the start values once per run: 5 s after the first scene that carries this component
// started, the event "Start_Values" with the version, the kind of run, the version history,
// the languages and the remote "TestValue". The object survives scene loads until then and
// destroys itself afterwards.
#include <vector>

#include "engine/Component.h"
#include "services/AnalyticsService.h"

namespace app {

class FBALogStartValues : public engine::Component {
 public:
  static constexpr float REPORT_DELAY_SECS = 5;

  // The six start values, in their order.
  static std::vector<services::AnalyticsService::Parameter> StartValues();
  // "Update", "New Install" or "Regular".
  static std::string RunKind();
  // The remote "TestValue", "error" when the server has none.
  static std::string TestValue();
  static bool isReported() { return _isReported; }
  static void ResetForTests() { _isReported = false; }

  void doLogValues();
  const engine::MessageTable* Messages() const override;
  std::string_view TypeName() const override { return "FBALogStartValues"; }

 protected:
  void Start() override;

 private:
  static bool _isReported;
};

}  // namespace app
