#pragma once
// Marks the main scene; it has no behaviour of its own.
#include "engine/Component.h"

namespace app {

class MainScreenMain : public engine::Component {
 public:
  std::string_view TypeName() const override { return "MainScreenMain"; }
};

}  // namespace app
