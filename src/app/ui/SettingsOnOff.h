#pragma once
// Binds one canvas toggle of the settings screen to one user setting (AppSettings): the toggle
// shows the stored state when the screen opens (writing nothing) and every change is stored.
#include <memory>
#include <string_view>

#include "engine/Event.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class AudioClip;
}
namespace canvas {
class Toggle;
}

namespace app {

class SettingsOnOff : public engine::Component {
 public:
  enum class SettingsValues {
    CapitalLetters = 0,
    LongTapExamExit = 1,
    RandomCardOrder = 2,
    LongTapToChangeLanguage = 3,  // the settings lock
  };

  engine::Handle<canvas::Toggle> toggle;  // the toggle on the same object
  std::shared_ptr<engine::AudioClip> toggleSound;
  SettingsValues settingsValue = SettingsValues::CapitalLetters;

  std::string_view TypeName() const override { return "SettingsOnOff"; }

 protected:
  void Start() override;

 private:
  void OnToggleChanged(bool isOn);
  engine::Subscription _subscription;  // ends with this component
};

}  // namespace app
