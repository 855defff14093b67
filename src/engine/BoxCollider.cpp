/*
 * Finds the box colliders under a point by testing it against each box's outline projected onto
 * the xy plane. Both Physics queries walk the current engine's components, keep the active,
 * enabled boxes on a layer in the mask, and let Hits test them and fill in the hit. Raycast keeps
 * the smallest distance, while RaycastAll collects the hits and sorts them by distance. An engine
 * must be current.
 */
#include "engine/BoxCollider.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/InsertionSort.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

// Positive when p lies left of the line from a to b, negative on its right and 0 on it: a (0,0), b
// (1,0), p (0,1) gives 1.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Whether the ray along z through `origin` meets the collider's box; fills the hit point.
bool Hits(const BoxCollider& box, const Ray& ray, RaycastHit& hit) {
  const Matrix4x4& m = box.GetTransform().LocalToWorld();
  const Vector3 h = box.size * 0.5f;
  const Vector3 c = box.center;
  const Vector2 q[4] = {m.MultiplyPoint({c.x - h.x, c.y - h.y, c.z}).XY(), m.MultiplyPoint({c.x + h.x, c.y - h.y, c.z}).XY(),
                        m.MultiplyPoint({c.x + h.x, c.y + h.y, c.z}).XY(), m.MultiplyPoint({c.x - h.x, c.y + h.y, c.z}).XY()};
  // A box scaled to nothing covers no point (every side test of a point-sized box is 0).
  if (Cross(q[0], q[1], q[2]) == 0) return false;
  const Vector2 p = ray.origin.XY();
  // The corners run around the outline, so p is inside when it is on the same side of all four
  // edges. A mirroring scale reverses the direction, so either sign is accepted; 0 fits both and
  // makes the border count as inside.
  bool allPositive = true, allNegative = true;
  for (int i = 0; i < 4; ++i) {
    const float side = Cross(q[i], q[(i + 1) % 4], p);
    allPositive = allPositive && side >= 0;
    allNegative = allNegative && side <= 0;
  }
  if (!allPositive && !allNegative) return false;
  const Vector3 centerWorld = m.MultiplyPoint(c);
  hit.collider = const_cast<BoxCollider*>(&box);
  hit.point = {p.x, p.y, centerWorld.z};
  hit.distance = centerWorld.z - ray.origin.z;
  return true;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, unsigned layerMask) {
  bool found = false;
  for (Component* c : Engine::Current().AllComponents()) {
    auto* box = dynamic_cast<BoxCollider*>(c);
    if (!box || !box->IsActiveAndEnabled() || !(layerMask & (1u << box->Owner().Layer()))) continue;
    RaycastHit candidate;
    // The strict comparison keeps the earlier collider when two are equally near.
    if (Hits(*box, ray, candidate) && (!found || candidate.distance < hit.distance)) {
      hit = candidate;
      found = true;
    }
  }
  return found;
}

void Physics::RaycastAll(const Ray& ray, unsigned layerMask, std::vector<RaycastHit>& hits) {
  hits.clear();
  for (Component* c : Engine::Current().AllComponents()) {
    auto* box = dynamic_cast<BoxCollider*>(c);
    if (!box || !box->IsActiveAndEnabled() || !(layerMask & (1u << box->Owner().Layer()))) continue;
    RaycastHit candidate;
    if (Hits(*box, ray, candidate)) hits.push_back(candidate);
  }
  InsertionSort(hits, [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace engine
