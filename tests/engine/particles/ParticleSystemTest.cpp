/*
 * Checks how a ParticleSystem emits, moves, ends and restarts its particles, and how particles and
 * Light glows reach the renderer. The first fixture has no renderer and reads the particle list
 * after a counted number of frames; the second records draw calls and measures their quads in
 * pixels. A playing system emits from its first frame on, so the tests make their settings before
 * the Step that follows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/fakes/FakeBackend.h"
#include "engine/particles/Light.h"
#include "engine/particles/ParticleSystem.h"
#include "support/NamedCase.h"

using namespace engine;

namespace {

using testing_support::PrintTo;

// Quarter-second frames keep all times exact.
class Particles : public testing::Test {
 protected:
  fakes::FakeWorld world{{.frameSecs = 0.25}};
  SceneObject* effect = world.Create("Effect");
  ParticleSystem* system = nullptr;

  ParticleSystem* Make(const std::function<void(ParticleSystem&)>& configure) {
    // The scope stays open until configure has run, so settings such as playOnAwake are in place
    // before it closes.
    Engine::BuildScope scope(world.GetEngine());
    system = effect->AddComponent<ParticleSystem>();
    configure(*system);
    return system;
  }
  int Count() const { return static_cast<int>(system->Particles().size()); }
};

struct EmissionCase {
  const char* name;
  bool looping;
  float rate;
  int burst;
  int frames;
  int expected;
};

class ParticleEmission : public Particles, public testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmission, EmitsItsBurstPerCycleAndItsRateThroughTheCycle) {
  const EmissionCase& c = GetParam();
  Make([&](ParticleSystem& p) {
    p.duration = 1;
    p.looping = c.looping;
    p.emissionRate = c.rate;
    p.burstCount = c.burst;
    // Long enough that no particle dies within the longest case, 10 frames or 2.5 s, so the count
    // equals all that was emitted.
    p.startLifetime = 100;
  });
  world.Step(c.frames);
  EXPECT_EQ(Count(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleEmission,
                         testing::Values(EmissionCase{"BurstOnce", false, 0, 5, 8, 5},
                                         EmissionCase{"BurstEveryCycle", true, 0, 5, 9, 15},
                                         EmissionCase{"RateForOneCycle", false, 10, 0, 8, 10},
                                         EmissionCase{"RateOverCycles", true, 10, 0, 10, 25},
                                         EmissionCase{"RateAndBurst", true, 4, 2, 8, 12}),
                         testing_support::CaseName());

TEST_F(Particles, AFinishedSystemStopsEmittingAndDiesWithItsLastParticle) {
  Make([](ParticleSystem& p) {
    p.duration = 1;
    p.looping = false;
    p.emissionRate = 0;
    p.burstCount = 3;
    p.startLifetime = 1.5f;
  });
  world.Step(4);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_TRUE(system->IsAlive());
  EXPECT_EQ(Count(), 3);
  world.Step(3);  // the burst of the first frame is 1.5 s old
  EXPECT_FALSE(system->IsAlive());
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Particles, ParticlesFlyAtTheirSpeedFallWithGravityAndHoldWhenTimeStands) {
  Make([](ParticleSystem& p) {
    p.burstCount = 1;
    p.emissionRate = 0;
    p.coneAngleDegrees = 0;
    p.startSpeed = 4;
    p.gravityModifier = 2;
  });
  world.Step();
  const ParticleSystem::Particle& p = system->Particles().front();
  EXPECT_EQ(p.position, (Vector3{0, 0, 0}));
  world.Step(2);
  // Two frames are 0.5 s at twice 9.81, so the speed is 4 - 9.81 = -5.81. Without gravity the
  // particle would have climbed to 2, hence the bound on its position.
  EXPECT_FLOAT_EQ(p.velocity.y, 4 - 9.81f * 2 * 0.5f);
  EXPECT_LT(p.position.y, 4 * 0.5f);
  const Vector3 before = p.position;
  // Particles run on scaled time, so three frames at scale 0 must leave them where they were.
  Time::SetTimeScale(0);
  world.Step(3);
  EXPECT_EQ(p.position, before);
}

TEST_F(Particles, DirectionsFollowTheShape) {
  struct ShapeCase {
    ParticleSystem::Shape shape;
    float coneDegrees;
  };
  for (const ShapeCase c : {ShapeCase{ParticleSystem::Shape::Cone, 30}, ShapeCase{ParticleSystem::Shape::Sphere, 0}}) {
    system = nullptr;
    SceneObject* object = world.Create("Shape");
    {
      Engine::BuildScope scope(world.GetEngine());
      system = object->AddComponent<ParticleSystem>();
      system->shape = c.shape;
      system->coneAngleDegrees = c.coneDegrees;
      system->startSpeed = 2;
      system->burstCount = 200;
      system->emissionRate = 0;
    }
    world.Step();
    int below = 0;
    for (const auto& p : system->Particles()) {
      EXPECT_NEAR(p.velocity.Length(), 2, 1e-4f);
      // The speed is 2, so y / 2 is the cosine of the angle from straight up: y = 2 gives 0
      // degrees, y = 0 gives 90.
      const float degreesFromUp = std::acos(p.velocity.y / 2) * 180 / 3.14159265f;
      if (c.shape == ParticleSystem::Shape::Cone) {
        EXPECT_LE(degreesFromUp, 30.01f);
      }
      below += p.velocity.y < 0 ? 1 : 0;
    }
    if (c.shape == ParticleSystem::Shape::Sphere) {
      // An even spread would put about 100 of the 200 below, so 50 leaves ample room for chance.
      EXPECT_GT(below, 50);  // every way, not only up
    }
  }
}

TEST_F(Particles, StopEndsEmissionButNotTheLivingParticlesAndMaxParticlesCaps) {
  Make([](ParticleSystem& p) {
    p.emissionRate = 40;
    p.maxParticles = 7;
  });
  world.Step();
  // Rate 40 would emit 10 in a quarter second; the cap keeps 7.
  EXPECT_EQ(Count(), 7);
  system->Stop();
  world.Step(4);
  EXPECT_EQ(Count(), 7);
  EXPECT_TRUE(system->IsAlive());
  EXPECT_FALSE(system->IsPlaying());
  // Without Clear the old seven would satisfy the count even if Play emitted nothing.
  system->Clear();
  system->Play();  // a stopped system plays again
  world.Step();
  EXPECT_EQ(Count(), 7);
  EXPECT_TRUE(system->IsPlaying());
}

TEST_F(Particles, DeactivationClearsTheSystemAndActivationPlaysItAgain) {
  Make([](ParticleSystem& p) {
    p.burstCount = 4;
    p.emissionRate = 0;
  });
  world.Step();
  effect->SetActive(false);
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(system->IsAlive());
  effect->SetActive(true);
  world.Step();
  EXPECT_EQ(Count(), 4);
}

TEST_F(Particles, AnInactiveTemplateWithoutPlayOnAwakeWaitsForPlay) {
  Make([](ParticleSystem& p) {
    p.playOnAwake = false;
    p.burstCount = 2;
    p.emissionRate = 0;
  });
  world.Step(2);
  EXPECT_FALSE(system->IsAlive());
  system->Play();
  world.Step();
  EXPECT_EQ(Count(), 2);
}

// ---- drawing: an 800 x 600 target and a camera showing 10 units of height (60 px per unit) ----

class ParticleDrawing : public testing::Test {
 protected:
  fakes::FakeWorld world{{.renderer = true, .frameSecs = 0.25}};
  // Bound through a pointer that is null unless the renderer option is set. It must be declared
  // after world, since members initialise in declaration order.
  fakes::RecordingRenderer& renderer = *world.renderer;
  SceneObject* root = world.Create("Root");
  void SetUp() override {
    SceneObject* eye = world.Create("Camera");
    eye->GetTransform().SetLocalPosition({0, 0, -10});
    eye->AddComponent<Camera>()->orthographicSize = 5;
  }
  // A quad takes four vertices in a row. The second differs from the first in x and the third lies
  // opposite the first, so the differences give width and height.
  static Vector2 QuadSize(const fakes::RecordingRenderer::Draw& draw, int quad) {
    const auto& v = draw.vertices;
    const size_t i = static_cast<size_t>(quad) * 4;
    return {v[i + 1].positionPx.x - v[i].positionPx.x, v[i + 2].positionPx.y - v[i].positionPx.y};
  }
  static Vector2 QuadCenter(const fakes::RecordingRenderer::Draw& draw, int quad) {
    const auto& v = draw.vertices;
    const size_t i = static_cast<size_t>(quad) * 4;
    return (v[i].positionPx + v[i + 2].positionPx) * 0.5f;
  }
};

TEST_F(ParticleDrawing, ParticlesAreQuadsSizedByStartSizeAndTheObjectsScaleWithARoundDotTexture) {
  root->GetTransform().SetLocalScale({2, 2, 1});
  SceneObject* effect = world.Create("Effect", root);
  effect->GetTransform().SetLocalPosition({1, 0, 0});
  auto* system = effect->AddComponent<ParticleSystem>();
  system->burstCount = 3;
  system->emissionRate = 0;
  system->startSpeed = 0;
  system->startSize = 0.5f;
  system->startColor = Color(1, 0, 0, 0.5f);
  world.Step(2);
  ASSERT_EQ(renderer.draws.size(), 1u);
  const auto& draw = renderer.draws[0];
  EXPECT_NE(draw.texture, 0u);
  // Three quads take 6 indices each. Size 0.5 x scale 2 is 1 unit, or 60 px; the offset of 1
  // doubles to 2 units, 120 px right of the centre at 400.
  EXPECT_EQ(draw.indices.size(), 18u);
  EXPECT_EQ(draw.blend, BlendMode::Alpha);
  EXPECT_EQ(QuadSize(draw, 0), (Vector2{60, 60}));
  EXPECT_EQ(QuadCenter(draw, 2), (Vector2{400 + 120, 300}));
  EXPECT_EQ(draw.vertices[0].color, Color(1, 0, 0, 0.5f));
  const int texturesMade = renderer.texturesCreated;
  world.Step();
  EXPECT_EQ(renderer.texturesCreated, texturesMade);  // the dot is made once
}

TEST_F(ParticleDrawing, ALightIsAnAdditiveGlowOfItsRangeInItsParentsUnits) {
  root->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  SceneObject* lamp = world.Create("Lamp", root);
  lamp->GetTransform().SetLocalScale({3, 3, 1});  // its own scale does not count
  lamp->GetTransform().SetLocalPosition({2, 2, 0});
  auto* light = lamp->AddComponent<Light>();
  light->range = 4;
  light->intensity = 2;
  light->color = Color(0.25f, 0.75f, 1, 1);
  world.Step();
  ASSERT_EQ(renderer.draws.size(), 1u);
  const auto& draw = renderer.draws[0];
  EXPECT_EQ(draw.blend, BlendMode::Additive);
  // Range 4 halved by the parent is a radius of 2 units, so the glow is 4 units or 240 px across.
  // Its position halves to (1, 1): 60 px right of the centre and, as pixel y grows downward, 60 px
  // less in y.
  EXPECT_EQ(QuadSize(draw, 0), (Vector2{240, 240}));
  EXPECT_EQ(QuadCenter(draw, 0), (Vector2{460, 240}));
  // Intensity 2 doubles the colour and the result is capped at 1: red 0.25 becomes 0.5, green 0.75
  // would be 1.5 and ends at 1.
  EXPECT_EQ(draw.vertices[0].color, Color(0.5f, 1, 1, 1));
  light->range = 0;
  world.Step();
  EXPECT_TRUE(renderer.draws.empty());
}

}  // namespace
