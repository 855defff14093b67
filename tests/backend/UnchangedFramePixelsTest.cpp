#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backend/headless/HeadlessBackend.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Renderable.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"

namespace {

using namespace engine;

// A square of 40 px at its object's position, tinted by its alpha.
class Square : public Renderable {
 public:
  void Render(RenderContext& ctx) override {
    const Vector2 at = ctx.WorldToPixel(GetTransform().Position());
    const Color color{1, 0.5f, 0, GetTransform().LocalScale().x / 2};
    const Vertex v[4] = {{at, color, {0, 0}}, {at + Vector2{40, 0}, color, {1, 0}},
                         {at + Vector2{40, 40}, color, {1, 1}}, {at + Vector2{0, 40}, color, {0, 1}}};
    const int i[6] = {0, 1, 2, 0, 2, 3};
    ctx.renderer.DrawTriangles(0, v, i);
  }
};

// Every frame of a one-second animation that moves and fades a square, then half a second of
// rest, as the software renderer shows it; `skipUnchanged` as the engine is told.
std::vector<Image> Frames(bool skipUnchanged, long long& drawn) {
  auto headless = backend::MakeHeadlessBackend(160, 120);
  EXPECT_TRUE(headless);
  EngineConfig config;
  config.skipUnchangedFrames = skipUnchanged;
  Engine engine(std::move(headless->backend), config);
  engine.CreateObject("Camera")->AddComponent<Camera>();
  SceneObject* square = engine.CreateObject("Square");
  square->AddComponent<Square>();
  auto clip = std::make_shared<AnimationClip>("Slide", AnimationClip::WrapMode::Once);
  clip->AddCurve("", AnimationClip::Property::PositionX, AnimationCurve::Smooth({{0, -4}, {1, 4}}));
  clip->AddCurve("", AnimationClip::Property::ScaleX, AnimationCurve::Linear({{0, 2}, {1, 0.5f}}));
  auto* animation = square->AddComponent<Animation>();
  animation->clip = clip;
  animation->Play();
  std::vector<Image> frames;
  for (int i = 0; i < 90; ++i) {
    engine.Frame();
    frames.emplace_back();
    EXPECT_TRUE(engine.GetBackend().renderer->ReadPixels(frames.back()));
  }
  drawn = engine.FramesDrawn();
  return frames;
}

TEST(UnchangedFramePixels, AnAnimationLooksExactlyAsWhenEveryFrameIsDrawn) {
  long long drawnWithSkips = 0, drawnAll = 0;
  const std::vector<Image> skipped = Frames(true, drawnWithSkips);
  const std::vector<Image> all = Frames(false, drawnAll);
  ASSERT_EQ(skipped.size(), all.size());
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(skipped[i].rgba, all[i].rgba) << "frame " << i;
  EXPECT_NE(all.front().rgba, all[59].rgba);  // the square did move
  EXPECT_EQ(drawnAll, 90);
  EXPECT_GE(drawnWithSkips, 60);  // every frame of the animation
  EXPECT_LE(drawnWithSkips, 62);  // and none of the rest
}

}  // namespace
