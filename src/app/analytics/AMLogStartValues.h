#pragma once
// The app-metrics side of the start values: handled once per run, 0.4 s after creation (the
// values are gathered and, the service not being connected, sent nowhere). It also logs the
// remote "TestValue" each time fresh remote values arrive, for the rest of the process.
#include "engine/Component.h"

namespace app {

class AMLogStartValues : public engine::Component {
 public:
  static constexpr float REPORT_DELAY_SECS = 0.4f;
  static bool isReported() { return _isReported; }
  static void ResetForTests() { _isReported = false; }

  void doLogValues();
  const engine::MessageTable* Messages() const override;
  std::string_view TypeName() const override { return "AMLogStartValues"; }

 protected:
  void Awake() override;

 private:
  static bool _isReported;
};

}  // namespace app
