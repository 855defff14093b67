#pragma once
// Marks the study scene's set-up object; it has no behaviour of its own.
#include "engine/Component.h"

namespace app {

class CardSelectorInit : public engine::Component {
 public:
  std::string_view TypeName() const override { return "CardSelectorInit"; }
};

}  // namespace app
