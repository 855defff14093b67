// The camera transition drawn for real by both backends: the headless one and the desktop one (a
// window on SDL's dummy video driver). Its frame halfway through is compared, pixel by pixel,
// with the frames that show only the first and only the second camera.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlBackend.h"
#include "canvas/CameraTransition.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Renderable.h"
#include "engine/SceneObject.h"
#include "support/TestWorld.h"

namespace {

using Style = canvas::CameraTransition::Style;

constexpr int WIDTH = 64;
constexpr int HEIGHT = 48;
constexpr int FIRST_LAYER = 1;
constexpr int SECOND_LAYER = 2;

// A coloured rectangle in target pixels.
class Block : public engine::Renderable {
 public:
  engine::RectInt rectPx;
  engine::Color color;
  std::string_view TypeName() const override { return "Block"; }
  void Render(engine::RenderContext& ctx) override {
    const float x0 = static_cast<float>(rectPx.x), y0 = static_cast<float>(rectPx.y);
    const float x1 = x0 + static_cast<float>(rectPx.width), y1 = y0 + static_cast<float>(rectPx.height);
    const engine::Vertex v[4] = {{{x0, y0}, color, {0, 0}}, {{x1, y0}, color, {1, 0}},
                                 {{x1, y1}, color, {1, 1}}, {{x0, y1}, color, {0, 1}}};
    static constexpr int INDICES[6] = {0, 1, 2, 0, 2, 3};
    ctx.renderer.DrawTriangles(0, v, INDICES);
  }
};

struct Case {
  const char* name;
  bool window;  // the desktop backend, else the headless one
  Style style;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CameraTransitionRender : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    std::optional<engine::Backend> made = GetParam().window ? WindowBackend() : HeadlessBackend();
    if (!made) GTEST_SKIP() << "no such backend here";
    // Frames advance by exactly 1/60 s, so that halfway is one exact frame.
    made->clock = std::make_unique<testing_support::ManualClock>(1.0 / 60.0);
    engine::EngineConfig config;
    config.renderEveryFrame = false;
    engine = std::make_unique<engine::Engine>(std::move(*made), std::move(config));

    first = AddView("First", FIRST_LAYER, {0.9f, 0.2f, 0.1f, 1}, {{4, 4, 24, 40}, {1, 1, 1, 1}});
    second = AddView("Second", SECOND_LAYER, {0.1f, 0.4f, 0.9f, 1}, {{30, 10, 30, 20}, {0, 0, 0, 1}});
    second->SetEnabled(false);
    transition = engine->CreateObject("Transition")->AddComponent<canvas::CameraTransition>();
    transition->fromCamera = first;
    transition->toCamera = second;
    transition->durationSecs = 1;
    transition->ease = canvas::Ease::Linear;
    transition->style = GetParam().style;
  }
  void TearDown() override {
    engine.reset();
    if (GetParam().window) backend::ShutDownSdl();
  }

  static std::optional<engine::Backend> HeadlessBackend() {
    auto made = backend::MakeHeadlessBackend(WIDTH, HEIGHT);
    if (!made) return std::nullopt;
    return std::move(made->backend);
  }
  static std::optional<engine::Backend> WindowBackend() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend::SdlBackendOptions options;
    options.widthPx = WIDTH;
    options.heightPx = HEIGHT;
    options.keepFrames = true;
    return backend::MakeSdlBackend(options);
  }

  // A camera that clears to `background` and sees one block.
  engine::Camera* AddView(std::string name, int layer, engine::Color background, std::pair<engine::RectInt, engine::Color> block) {
    engine::SceneObject* o = engine->CreateObject(std::move(name));
    auto* camera = o->AddComponent<engine::Camera>();
    camera->cullingMask = 1u << layer;
    camera->backgroundColor = background;
    engine::SceneObject* content = engine->CreateObject(o->Name() + " block");
    content->SetLayer(layer);
    auto* b = content->AddComponent<Block>();
    b->rectPx = block.first;
    b->color = block.second;
    return camera;
  }

  engine::Image Frame() {
    engine->RenderNow();
    engine::Image image;
    EXPECT_TRUE(engine->GetBackend().renderer->ReadPixels(image));
    return image;
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Frame();
  }

  std::unique_ptr<engine::Engine> engine;
  engine::Camera* first = nullptr;
  engine::Camera* second = nullptr;
  canvas::CameraTransition* transition = nullptr;
};

// The largest difference of a channel between `mid` and `expected(x, y, channel)` over the frame.
template <class F>
int LargestDifference(const engine::Image& mid, F expected) {
  int largest = 0;
  for (int y = 0; y < mid.height; ++y)
    for (int x = 0; x < mid.width; ++x)
      for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(mid.Pixel(x, y)[c] - expected(x, y, c)));
  return largest;
}

TEST_P(CameraTransitionRender, HalfwayTheFrameIsMadeOfBothEndFrames) {
  Step(1);
  const engine::Image from = Frame();
  transition->Play();
  Step(30);  // 0.5 s of the 1 s transition
  ASSERT_TRUE(transition->IsRunning());
  const engine::Image mid = Frame();
  Step(31);
  ASSERT_FALSE(transition->IsRunning());
  const engine::Image to = Frame();
  ASSERT_EQ(mid.width, WIDTH);
  ASSERT_EQ(from.width, WIDTH);
  ASSERT_EQ(to.width, WIDTH);
  ASSERT_NE(from.rgba, to.rgba);

  if (GetParam().style == Style::CrossFade) {
    // Every pixel halfway between its two ends.
    EXPECT_LE(LargestDifference(mid, [&](int x, int y, int c) { return (from.Pixel(x, y)[c] + to.Pixel(x, y)[c]) / 2; }), 2);
  } else {
    // The second view has pushed the first one half out to the left.
    EXPECT_EQ(LargestDifference(mid, [&](int x, int y, int c) {
                return x < WIDTH / 2 ? from.Pixel(x + WIDTH / 2, y)[c] : to.Pixel(x - WIDTH / 2, y)[c];
              }),
              0);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, CameraTransitionRender,
                         ::testing::Values(Case{"HeadlessCrossFade", false, Style::CrossFade},
                                           Case{"HeadlessSlide", false, Style::SlideLeft},
                                           Case{"WindowCrossFade", true, Style::CrossFade},
                                           Case{"WindowSlide", true, Style::SlideLeft}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
