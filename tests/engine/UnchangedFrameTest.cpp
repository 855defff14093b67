#include <gtest/gtest.h>

#include <functional>

#include "engine/Camera.h"
#include "engine/Renderable.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "engine/fakes/FakeBackend.h"

using namespace engine;

namespace {

// A square of 10 px at its object's x, in a colour of its own.
class Square : public Renderable {
 public:
  Color color = Color::White();
  void Render(RenderContext& ctx) override {
    const Vector2 at = ctx.WorldToPixel(GetTransform().Position());
    const Vertex v[4] = {{at, color, {0, 0}}, {at + Vector2{10, 0}, color, {1, 0}},
                         {at + Vector2{10, 10}, color, {1, 1}}, {at + Vector2{0, 10}, color, {0, 1}}};
    const int i[6] = {0, 1, 2, 0, 2, 3};
    ctx.renderer.DrawTriangles(0, v, i);
  }
};

class UnchangedFrames : public ::testing::Test {
 protected:
  UnchangedFrames() {
    camera = world.Create("Camera")->AddComponent<Camera>();
    square = world.Create("Square")->AddComponent<Square>();
    world.Step();
  }
  long long DrawnIn(int frames) {
    const long long before = world.GetEngine().FramesDrawn();
    world.Step(frames);
    return world.GetEngine().FramesDrawn() - before;
  }
  fakes::FakeWorld world{{.renderer = true}};
  Camera* camera;
  Square* square;
};

TEST_F(UnchangedFrames, AreNotDrawnAgainWhileNothingOnScreenChanges) {
  EXPECT_EQ(world.GetEngine().FramesDrawn(), 1);
  EXPECT_EQ(DrawnIn(60), 0);
  EXPECT_EQ(world.renderer->frames, 1);
}

TEST_F(UnchangedFrames, EveryChangeOnScreenIsDrawnOnceInTheFrameItHappens) {
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  std::shared_ptr<Texture> uploaded;
  const Change changes[] = {
      {"a move", [&] { square->GetTransform().SetPosition({1, 0, 0}); }},
      {"a colour", [&] { square->color = Color::Black(); }},
      {"the camera's background", [&] { camera->backgroundColor = Color::Clear(); }},
      {"the camera's viewport", [&] { camera->rect = Rect{0, 0, 0.5f, 1}; }},
      {"the screen size", [&] { world.renderer->outputSizePx = {640, 480}; }},
      {"a texture upload", [&] { uploaded = Texture::FromImage(Image{}, "picture"); }},
      {"a hidden object", [&] { square->Owner().SetActive(false); }},
  };
  for (const Change& change : changes) {
    change.make();
    EXPECT_EQ(DrawnIn(1), 1) << change.what;
    EXPECT_EQ(DrawnIn(5), 0) << change.what;
  }
}

TEST(UnchangedFrame, IsDrawnAgainWhenTheEngineIsToldToDrawEveryFrame) {
  EngineConfig config;
  config.skipUnchangedFrames = false;
  Backend backend;
  backend.clock = std::make_unique<testing_support::ManualClock>(1.0 / 60);
  backend.renderer = std::make_unique<testing_support::RecordingRenderer>();
  Engine engine(std::move(backend), config);
  engine.CreateObject("Camera")->AddComponent<Camera>();
  for (int i = 0; i < 10; ++i) engine.Frame();
  EXPECT_EQ(engine.FramesDrawn(), 10);
}

}  // namespace
