#pragma once
// Tells whether the child can hear the app. A phone has a silent switch; on a desktop the app is
// silent when no sound output could be opened (sounds then play on a silent driver) or when the
// app's own volume is 0. The detector looks every CHECK_SECS of real time and reports a change
// to onMuteChanged; the last state it reported is kept for the process, so a detector of a
// later scene reports only what changed since.
#include <functional>
#include <optional>

#include "engine/Component.h"

namespace app {

class SilentSwitchDetector : public engine::Component {
 public:
  static constexpr float CHECK_SECS = 0.5f;

  std::function<void(bool isMuted)> onMuteChanged;

  // Silent now; empty while the sound output is still opening.
  static std::optional<bool> IsMuted();

  std::string_view TypeName() const override { return "SilentSwitchDetector"; }
  static void ResetForTests() { _reported.reset(); }

 protected:
  void Start() override { StartSequence(Watch()); }

 private:
  engine::Sequence Watch();
  static std::optional<bool> _reported;  // the state last reported in this process
};

}  // namespace app
