#pragma once
// The warning that the child cannot hear the app (SilentSwitchDetector on the same object): it
// shows when the app turns silent, with a box to keep it away for the rest of the run, and hides
// when sound comes back. Its more-information link leads to the maker's page on the subject,
// behind the ParentalGateOpenURL on the same object when the gate is on.
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace canvas {
class Toggle;
}

namespace app {

class SilentSwitchDetector;

class iOS_ShowHideMuteWarningDialog : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> dialogGameObj;
  engine::Handle<canvas::Toggle> doNotShowCheckbox;
  engine::Handle<SilentSwitchDetector> muteDetector;  // found on this object when not set

  static bool doNotShowMuteWarningChecked;  // for the process

  void ShowHideMuteSwitchWarning(bool isMuted);
  void OnCloseButtonPressed();
  void OnMoreInfoButtonPressed();

  std::string_view TypeName() const override { return "iOS_ShowHideMuteWarningDialog"; }
  const engine::MessageTable* Messages() const override;
  static void ResetForTests() { doNotShowMuteWarningChecked = false; }

 protected:
  void Start() override;
};

}  // namespace app
