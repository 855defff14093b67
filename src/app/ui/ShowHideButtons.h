#pragma once
// Shows or hides a group of toolkit buttons together when `show` changes: their objects go on or
// off and their tween targets fade to 1 over showDelay or to 0 over hideDelay.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace toolkit {
class ButtonWidget;
}

namespace app {

class ShowHideButtons : public engine::Component {
 public:
  std::vector<engine::Handle<toolkit::ButtonWidget>> buttonList;
  bool show = true;
  float showDelay = 0.25f;
  float hideDelay = 0.1f;

  std::string_view TypeName() const override { return "ShowHideButtons"; }

 protected:
  void Update() override;

 private:
  bool _shown = false;
};

}  // namespace app
