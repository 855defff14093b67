#pragma once
// Keeps its object's local scale at relativeScale percent of a master object's local scale.
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class SceneObject;
}

namespace app {

class RelativeScale : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> masterObject;
  float relativeScale = 100;  // percent

  std::string_view TypeName() const override { return "RelativeScale"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Handle<engine::SceneObject> _master;  // the master whose transform is known
};

}  // namespace app
