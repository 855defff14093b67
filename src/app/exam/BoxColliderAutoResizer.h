#pragma once
// Keeps the box-shaped tap area on its object at relativeScale times another object's scale (or
// times the screen size in pixels without one), axis by axis; an axis whose factor is 0.001 or
// less keeps its size.
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/math/Vector2.h"

namespace engine {
class BoxCollider;
class SceneObject;
}  // namespace engine

namespace app {

class BoxColliderAutoResizer : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> masterObject;  // optional
  engine::Vector2 relativeScale{0, 0};
  engine::Handle<engine::BoxCollider> targetCollider;

  std::string_view TypeName() const override { return "BoxColliderAutoResizer"; }

 protected:
  // Fails when the object has no box collider.
  void Start() override;
  void Update() override;
};

}  // namespace app
