#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/Camera.h"
#include "engine/Renderable.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "engine/fakes/FakeBackend.h"

using namespace engine;

namespace {

// A square of 10 px at its object's x, in a colour of its own, showing `texture` if any.
class Square : public Renderable {
 public:
  Color color = Color::White();
  std::shared_ptr<Texture> texture;
  void Render(RenderContext& ctx) override {
    const Vector2 at = ctx.WorldToPixel(GetTransform().Position());
    const Vertex v[4] = {{at, color, {0, 0}}, {at + Vector2{10, 0}, color, {1, 0}},
                         {at + Vector2{10, 10}, color, {1, 1}}, {at + Vector2{0, 10}, color, {0, 1}}};
    const int i[6] = {0, 1, 2, 0, 2, 3};
    ctx.renderer.DrawTriangles(texture ? texture->Id() : 0, v, i);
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

// Two views drawn into offscreen targets and shown side by side on the screen, with a square of
// the screen's own above them (as a slide show blends two finished views under its buttons).
class UnchangedTargets : public ::testing::Test {
 protected:
  UnchangedTargets() {
    for (int i = 0; i < 2; ++i) {
      targets[i] = Texture::RenderTarget(64, 64, "view");
      auto* camera = world.Create("View camera")->AddComponent<Camera>();
      camera->targetTexture = targets[i];
      camera->cullingMask = 1u << (i + 1);
      SceneObject* content = world.Create("View content");
      content->SetLayer(i + 1);
      views[i] = content->AddComponent<Square>();
      shown[i] = world.Create("Shown view")->AddComponent<Square>();
      shown[i]->texture = targets[i];
      shown[i]->GetTransform().SetPosition({static_cast<float>(i * 20), 0, 0});
    }
    auto* screen = world.Create("Screen camera")->AddComponent<Camera>();
    screen->depth = 1;
    screen->cullingMask = 1u;
    above = world.Create("Above")->AddComponent<Square>();
    world.Step();
  }
  // The draws into each target in the last frame drawn.
  std::array<int, 2> DrawsIntoTargets() const {
    std::array<int, 2> counts{0, 0};
    for (const auto& draw : world.renderer->draws)
      for (int i = 0; i < 2; ++i) counts[static_cast<size_t>(i)] += draw.target == targets[static_cast<size_t>(i)]->Id();
    return counts;
  }
  fakes::FakeWorld world{{.renderer = true}};
  std::array<std::shared_ptr<Texture>, 2> targets;
  std::array<Square*, 2> views{};
  std::array<Square*, 2> shown{};
  Square* above = nullptr;
};

TEST_F(UnchangedTargets, AreLeftAsTheyAreWhileOnlyTheScreenChanges) {
  EXPECT_EQ(DrawsIntoTargets(), (std::array<int, 2>{1, 1}));  // the first frame draws everything
  for (float x : {1.0f, 2.0f, 3.0f}) {
    above->GetTransform().SetPosition({x, 0, 0});
    world.Step();
    EXPECT_EQ(DrawsIntoTargets(), (std::array<int, 2>{0, 0})) << x;
  }
}

TEST_F(UnchangedTargets, AreDrawnAgainWhenWhatTheyShowChanges) {
  struct Change {
    const char* what;
    std::function<void()> make;
    std::array<int, 2> expected;
  };
  std::shared_ptr<Texture> uploaded;
  const Change changes[] = {
      {"the first view's square moved", [&] { views[0]->GetTransform().SetPosition({1, 0, 0}); }, {1, 0}},
      {"the second view's colour", [&] { views[1]->color = Color::Black(); }, {0, 1}},
      {"a texture made (any may be drawn again in its place)", [&] { uploaded = Texture::FromImage(Image{}, "p"); }, {1, 1}},
      {"the screen size", [&] { world.renderer->outputSizePx = {640, 480}; }, {1, 1}},
  };
  for (const Change& change : changes) {
    change.make();
    world.Step();
    EXPECT_EQ(DrawsIntoTargets(), change.expected) << change.what;
  }
}

TEST_F(UnchangedTargets, ATargetDrawnFromAChangedTargetIsDrawnAgain) {
  views[1]->texture = targets[0];  // the second view shows the first one's pixels
  world.Step();
  EXPECT_EQ(DrawsIntoTargets(), (std::array<int, 2>{0, 1}));
  views[0]->GetTransform().SetPosition({1, 0, 0});
  world.Step();
  EXPECT_EQ(DrawsIntoTargets(), (std::array<int, 2>{1, 1}));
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
