/*
 * Checks the drawing order: cameras by depth, then each camera's renderables by sort key, then by
 * creation. Each Marker draws with its own texture id and the renderer records the draws, so the
 * list of ids is the order.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Renderable.h"
#include "engine/SceneObject.h"
#include "engine/fakes/FakeBackend.h"

using namespace engine;

namespace {

// Draws one triangle whose texture id names it.
class Marker : public Renderable {
 public:
  Marker(TextureId id, SortKey key) : _id(id), _key(key) {}
  SortKey GetSortKey() const override { return _key; }
  void Render(RenderContext& ctx) override {
    const Vertex v[3] = {};
    const int i[3] = {0, 1, 2};
    ctx.renderer.DrawTriangles(_id, v, i);
  }

 private:
  TextureId _id;
  SortKey _key;
};

std::vector<TextureId> Drawn(const fakes::RecordingRenderer& renderer) {
  std::vector<TextureId> ids;
  for (const auto& d : renderer.draws) ids.push_back(d.texture);
  return ids;
}

TEST(RenderOrder, CamerasDrawByDepthAndRenderablesBySortKeyKeepingCreationOrderOnTies) {
  fakes::FakeWorld world({.renderer = true});
  auto* front = world.Create("Front")->AddComponent<Camera>();
  front->depth = 5;
  // Front sees only layer 1 and Back only layer 0, so each marker is drawn once.
  front->cullingMask = 1u << 1;
  world.Create("Back")->AddComponent<Camera>()->cullingMask = 1u << 0;
  // Keys compare by their first number, then the second: 6 {0,0}, 5 {0,1}, then 2 and 4, equal at
  // {0,9}, as created, then 3 and 1.
  const std::pair<TextureId, Renderable::SortKey> markers[] = {
      {1, {2, 0}}, {2, {0, 9}}, {3, {1, 0}}, {4, {0, 9}}, {5, {0, 1}}, {6, {0, 0}}};
  for (const auto& [id, key] : markers) world.Create("Marker")->AddComponent<Marker>(id, key);
  SceneObject* overlay = world.Create("Overlay");
  overlay->SetLayer(1);
  // The lowest key of all, yet drawn last at first, because camera depth counts before any sort
  // key.
  overlay->AddComponent<Marker>(7, Renderable::SortKey{-5, 0});
  world.Step();
  EXPECT_EQ(Drawn(*world.renderer), (std::vector<TextureId>{6, 5, 2, 4, 3, 1, 7}));
  front->depth = -1;
  world.Step();
  EXPECT_EQ(Drawn(*world.renderer), (std::vector<TextureId>{7, 6, 5, 2, 4, 3, 1}));
}

}  // namespace
