#pragma once
// A two-state button: each click swaps its sliced sprite between an on and an off picture; with
// a preference key the state is kept in the store (default on). Other components read buttonOn.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace toolkit {
class SpriteWidget;
}

namespace app {

class MyButtonSwitch : public engine::Component {
 public:
  engine::Handle<toolkit::SpriteWidget> buttonImage;  // the first sliced sprite below, found at creation
  std::string spriteNameOn;
  std::string spriteNameOff;
  std::string playerPrefsKey;  // empty: the state is not stored
  bool buttonOn = true;

  void OnClick() { buttonOn = !buttonOn; }

  std::string_view TypeName() const override { return "MyButtonSwitch"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Awake() override;
  // Applies and stores a changed state after the frame's updates.
  void LateUpdate() override;

 private:
  void UpdateSprite();
  bool _buttonOn = true;
};

}  // namespace app
