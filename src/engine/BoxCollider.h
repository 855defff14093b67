#pragma once
// A box-shaped tap area: `center` and `size` in the object's local space. Physics::Raycast finds
// the nearest enabled collider on an active object that a ray hits; a box without area (scaled
// to nothing, e.g. at the start of a pop-in) is never hit.
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class BoxCollider : public Component {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 0};
  std::string_view TypeName() const override { return "BoxCollider"; }
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point;
  float distance = 0;
};

class Physics {
 public:
  // The nearest collider along the ray whose object layer is in `layerMask`.
  static bool Raycast(const Ray& ray, RaycastHit& hit, unsigned layerMask = ~0u);
  // Every collider the ray meets, nearest first (ties keep creation order), into `hits` (emptied
  // first): a caller that keeps the vector allocates nothing once it has grown, as the pointer's
  // look-up every frame must not.
  static void RaycastAll(const Ray& ray, unsigned layerMask, std::vector<RaycastHit>& hits);
};

}  // namespace engine
