#pragma once
// Goes to the main menu when the UI camera reports a click on its object.
#include "engine/Component.h"

namespace app {

class BackToMenuWhenClicked : public engine::Component {
 public:
  void OnClick();

  std::string_view TypeName() const override { return "BackToMenuWhenClicked"; }
  const engine::MessageTable* Messages() const override;
};

}  // namespace app
