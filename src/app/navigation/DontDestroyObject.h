#pragma once
// Keeps its (root) object alive across scene loads.
#include "engine/Component.h"

namespace app {

class DontDestroyObject : public engine::Component {
 public:
  std::string_view TypeName() const override { return "DontDestroyObject"; }

 protected:
  void Start() override;
};

}  // namespace app
