#pragma once
// Developer aid: a hidden tap area that flips the automatic-exam switch (DebugAutoExamOnOff)
// after `pressCount` presses within `windowSecs` of real time, plays the on or the off sound and
// refreshes the button `target`.
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class AudioClip;
}

namespace app {

class DebugAutoExamOnOff;

class DebugAutoExamSwitch : public engine::Component {
 public:
  int pressCount = 10;
  float windowSecs = 4;
  std::shared_ptr<engine::AudioClip> soundOn, soundOff;
  engine::Handle<DebugAutoExamOnOff> target;

  // ---- UI camera report ----
  void OnPress(bool isPressed);

  std::string_view TypeName() const override { return "DebugAutoExamSwitch"; }
  const engine::MessageTable* Messages() const override;

 private:
  int _presses = 0;
  float _firstPressTime = 0;
};

}  // namespace app
