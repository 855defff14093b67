// Frame costs of the engine core and of the app's screens, and their heap allocations per
// steady-state frame (goal: none; a benchmark whose frames allocate reports an error).
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCount.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/particles/Light.h"
#include "engine/particles/ParticleSystem.h"
#include "HeadlessApp.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

// With an empty body, a benchmark over these components times the engine's per-object and
// per-component overhead and nothing else.
class Empty : public Component {
 protected:
  void Update() override {}
};

// Neither sequence ever returns, so one started before the timing stays alive through all measured
// frames and no sequence has to be created inside the loop. Timed() goes round three different
// kinds of wait, Frames() uses one.
class Waiter : public Component {
 public:
  Sequence Frames() {
    for (;;) co_await NextFrame();
  }
  Sequence Timed() {
    for (;;) {
      co_await Seconds(0.05f);
      co_await RealSeconds(0.05f);
      co_await EndOfFrame();
    }
  }
};

// Draws nothing and keeps nothing, so that only the engine's own allocations are counted.
class NullRenderer final : public Renderer {
 public:
  TextureId CreateTexture(const Image&, bool) override { return ++_next; }
  TextureId CreateRenderTarget(int, int, bool) override { return ++_next; }
  void UpdateTexture(TextureId, const Image&) override {}
  void DestroyTexture(TextureId) override {}
  Vector2 OutputSizePx() const override { return {1280, 720}; }
  void BeginFrame() override {}
  void SetTarget(TextureId) override {}
  void Clear(Color) override {}
  void SetClipRect(std::optional<RectInt>) override {}
  void DrawTriangles(TextureId, std::span<const Vertex> vertices, std::span<const int>, BlendMode) override {
    benchmark::DoNotOptimize(vertices.data());
  }
  void EndFrame() override {}
  bool ReadPixels(Image&) override { return false; }

 private:
  TextureId _next = 0;
};

std::unique_ptr<Engine> MakeEngine(bool withRenderer) {
  Backend backend;
  backend.clock = std::make_unique<testing_support::ManualClock>(1.0 / 60.0);
  if (withRenderer) backend.renderer = std::make_unique<NullRenderer>();
  return std::make_unique<Engine>(std::move(backend), EngineConfig{});
}

void RunFrames(benchmark::State& state, Engine& engine) {
  for (int i = 0; i < 10; ++i) engine.Frame();  // starts, first waits, buffers grown
  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    engine.Frame();
    ++frames;
  }
  const long allocations = bench::Allocations() - before;
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
  if (allocations > 0)
    state.SkipWithError(("a steady frame allocates " + std::to_string(static_cast<double>(allocations) / static_cast<double>(frames)) +
                         " times (goal: none)")
                            .c_str());
}

void BM_FrameWith1000EmptyComponents(benchmark::State& state) {
  auto engine = MakeEngine(false);
  for (int i = 0; i < 1000; ++i) engine->CreateObject("Object")->AddComponent<Empty>();
  RunFrames(state, *engine);
}
BENCHMARK(BM_FrameWith1000EmptyComponents);

void BM_FrameWith100RunningSequences(benchmark::State& state) {
  auto engine = MakeEngine(false);
  for (int i = 0; i < 100; ++i) {
    auto* waiter = engine->CreateObject("Waiter")->AddComponent<Waiter>();
    // Odd indices wait frame by frame and even ones run the mixed waits, 50 of each.
    waiter->StartSequence(i % 2 ? waiter->Frames() : waiter->Timed());
  }
  RunFrames(state, *engine);
}
BENCHMARK(BM_FrameWith100RunningSequences);

// A little of everything that runs every frame: updates, sequences, a looping animation with
// an event, particles and a light drawn by a camera.
void BM_SteadyStateFrameOfAMixedScene(benchmark::State& state) {
  auto engine = MakeEngine(true);
  engine->CreateObject("Camera")->AddComponent<Camera>();
  for (int i = 0; i < 200; ++i) engine->CreateObject("Object")->AddComponent<Empty>();
  for (int i = 0; i < 20; ++i) {
    auto* waiter = engine->CreateObject("Waiter")->AddComponent<Waiter>();
    waiter->StartSequence(waiter->Timed());
  }
  auto clip = std::make_shared<AnimationClip>("Bob", AnimationClip::WrapMode::Loop);
  // Keys are time and value. The height runs 0, 1, 0, so its ends meet when the loop wraps, while
  // the scale jumps from 2 back to 1.
  clip->AddCurve("", AnimationClip::Property::PositionY, AnimationCurve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}}));
  clip->AddCurve("", AnimationClip::Property::ScaleX, AnimationCurve::Linear({{0, 1}, {1, 2}}));
  clip->AddEvent(0.5f, "NoSuchHandler");
  auto* animation = engine->CreateObject("Bobber")->AddComponent<Animation>();
  animation->clip = clip;
  animation->Play();
  SceneObject* effect = engine->CreateObject("Effect");
  auto* particles = effect->AddComponent<ParticleSystem>();
  // At 60 particles a second, each living 1 s, about 60 are alive once emission and expiry
  // balance. The 120 frames below cover two lifetimes at 60 frames a second.
  particles->startLifetime = 1;
  particles->emissionRate = 60;
  effect->AddComponent<Light>();
  for (int i = 0; i < 120; ++i) engine->Frame();  // particles reach their steady count
  RunFrames(state, *engine);
}
BENCHMARK(BM_SteadyStateFrameOfAMixedScene);

// The app's own screens, drawn by the software renderer, once nothing moves any more: the main
// menu, and the study screen with its first card played.
void BM_SteadyStateFrameOfTheMainMenu(benchmark::State& state) {
  auto app = bench::StudyApp::Make();
  if (!app) return state.SkipWithError("no content tree (set TAVIMO_CONTENT)");
  app->engine->LoadSceneNow(0);
  for (int i = 0; i < 300; ++i) app->engine->Frame();
  RunFrames(state, *app->engine);
}
BENCHMARK(BM_SteadyStateFrameOfTheMainMenu);

void BM_SteadyStateFrameOfTheStudyScreen(benchmark::State& state) {
  auto app = bench::StudyApp::Make();
  if (!app) return state.SkipWithError("no content tree (set TAVIMO_CONTENT)");
  app->OpenStudy("AnimalsHome");
  app->Settle();
  for (int i = 0; i < 120; ++i) app->engine->Frame();
  RunFrames(state, *app->engine);
}
BENCHMARK(BM_SteadyStateFrameOfTheStudyScreen);

}  // namespace

// Supplies main(), which runs the functions that the BENCHMARK lines registered during static
// initialisation.
BENCHMARK_MAIN();
