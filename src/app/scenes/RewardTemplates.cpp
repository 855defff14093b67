/*
 * Makes the templates for the exam's stars and balloons. Each Make function loads the shared
 * assets once and captures them in a builder, which then assembles a new object for every
 * instance. The star's movement lies in an animation clip that drives its child by name, while the
 * balloon nests a confetti template that its exploder receives together with the pop sound.
 */
#include "app/scenes/RewardTemplates.h"

#include <memory>
#include <string>

#include "app/exam/Balloon.h"
#include "app/exam/BalloonExploder.h"
#include "app/exam/BoxColliderAutoResizer.h"
#include "app/exam/Star.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace app {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using Property = AnimationClip::Property;

// ---- the star ----
constexpr float STAR_DROP = 1300;  // above its place, in the star's units
// The landing moment ties the clip together: the fall and the spin end here, the sound event fires
// here, and the bounce fills the 0.28 seconds up to STAR_SECS.
constexpr float STAR_LAND_SECS = 0.5f;
constexpr float STAR_SECS = 0.78f;
constexpr float STAR_SPIN_DEGREES = -200;
constexpr int STAR_DEPTH = 30;

// The curves name the child "Body", so the name must match the one MakeStarTemplate creates. The
// star falls from 1300 to 0 in 0.5 seconds, rises to 36 at 0.62 and settles at 0.78.
std::shared_ptr<AnimationClip> StarAppearClip() {
  auto clip = std::make_shared<AnimationClip>("StarAppear");
  const float land = STAR_LAND_SECS, end = STAR_SECS;
  clip->AddCurve("Body", Property::PositionY,
                 AnimationCurve::Smooth({{0, STAR_DROP}, {land, 0}, {land + 0.12f, 36}, {end, 0}}));
  // Grows from half size during the fall and swells to 1.22 just after landing. X and Y share the
  // curve, so the picture keeps its proportions.
  const AnimationCurve scale = AnimationCurve::Smooth({{0, 0.5f}, {land, 1}, {land + 0.1f, 1.22f}, {end, 1}});
  clip->AddCurve("Body", Property::ScaleX, scale).AddCurve("Body", Property::ScaleY, scale);
  clip->AddCurve("Body", Property::RotationZ, AnimationCurve::Smooth({{0, STAR_SPIN_DEGREES}, {land, 0}}));
  // The event finds its method by this string, so renaming Star::PlayStarSound means changing it
  // here too.
  clip->AddEvent(land, "PlayStarSound");
  return clip;
}

// ---- the balloon ----
constexpr float PICTURE_ASPECT = 200.0f / 280.0f;  // of the atlas's balloons
// The picture is 200 / 280 = 0.71 of its height wide, so a width of 0.95 adds about a third for
// the finger; the height stays that of the picture.
constexpr engine::Vector2 TAP_AREA{0.95f, 1.0f};   // of the picture's height: generous for small fingers
constexpr engine::Vector3 BURST_POINT{0, 0.12f, 0};  // the middle of the balloon, above its string
constexpr int PARTICLE_ORDER = 100;                 // over every balloon

// Each colour flies at its own speed, so that the burst fills out instead of one ring.
struct Confetti {
  Color color;
  int count;
  float speed;
};
// Together 46 particles. Without gravity the fastest would travel 6.5 * 0.6 = 3.9 units in their
// lifetime and the slowest 1.9.
constexpr Confetti CONFETTI[] = {
    {Color{1.00f, 0.84f, 0.25f, 1}, 14, 6.5f},
    {Color{1.00f, 1.00f, 1.00f, 1}, 10, 3.2f},
    {Color{1.00f, 0.45f, 0.65f, 1}, 12, 5.0f},
    {Color{0.35f, 0.75f, 1.00f, 1}, 10, 4.0f},
};

// A burst of round confetti in every direction, falling a little; sized for a balloon of half the
// screen's height (the exploder scales it to the balloon).
engine::ObjectTemplate MakeConfettiTemplate(int layer) {
  return engine::ObjectTemplate("Confetti", [layer](engine::SceneObject& burst) {
    burst.SetLayer(layer);
    // One particle system per colour, because speed, count and colour are set for a whole system.
    for (const Confetti& c : CONFETTI) {
      engine::SceneObject* part = burst.CreateChild("Particles");
      part->SetLayer(layer);
      auto* particles = part->AddComponent<engine::ParticleSystem>();
      particles->looping = false;
      particles->duration = 0.6f;
      particles->startLifetime = 0.6f;
      particles->burstCount = c.count;
      // No steady stream: with looping off as well, the burst is all that a system emits.
      particles->emissionRate = 0;
      particles->startSize = 0.3f;
      particles->startSpeed = c.speed;
      particles->gravityModifier = 0.8f;
      particles->shape = engine::ParticleSystem::Shape::Sphere;
      particles->shapeRadius = 0.15f;
      particles->startColor = c.color;
      particles->fadeOut = true;
      particles->sortKey = {0, PARTICLE_ORDER};
    }
  });
}

}  // namespace

engine::ObjectTemplate MakeStarTemplate(int layer) {
  auto clip = StarAppearClip();
  auto atlas = toolkit::Atlas::Load("UI");
  engine::ResourceStore& resources = engine::Engine::Current().Resources();
  auto filled = resources.LoadAudio(RewardLook::STAR_FILLED_SOUND);
  auto empty = resources.LoadAudio(RewardLook::STAR_EMPTY_SOUND);
  // Captured by value, so the template shares ownership of the clip and the stars share the loaded
  // assets.
  return engine::ObjectTemplate("Star", [=](engine::SceneObject& star) {
    star.SetLayer(layer);
    auto* component = star.AddComponent<Star>();
    component->starSoundFilled = filled;
    component->starSoundEmpty = empty;
    star.AddComponent<engine::Animation>()->clip = clip;
    engine::SceneObject* body = star.CreateChild("Body");
    body->SetLayer(layer);
    // Off screen until the clip places it.
    body->GetTransform().SetLocalPosition({0, STAR_DROP, 0});
    auto* sprite = body->AddComponent<toolkit::SpriteWidget>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(std::string(Star::SPRITE_FILLED));
    sprite->SetSize(RewardLook::STAR_SIZE, RewardLook::STAR_SIZE);
    sprite->SetDepth(STAR_DEPTH);
  });
}

engine::ObjectTemplate MakeBalloonTemplate(int layer) {
  auto atlas = toolkit::Atlas::Load(RewardLook::BALLOON_ATLAS);
  auto pop = engine::Engine::Current().Resources().LoadAudio(RewardLook::POP_SOUND);
  auto confetti = MakeConfettiTemplate(layer);
  return engine::ObjectTemplate("Balloon", [=](engine::SceneObject& balloon) {
    balloon.SetLayer(layer);
    engine::SceneObject* picture = balloon.CreateChild("Picture");
    picture->SetLayer(layer);
    auto* sprite = picture->AddComponent<toolkit::SpriteWidget>();
    sprite->SetAtlas(atlas);
    // Keep this height at 1: the collider's relative size and the burst point are fractions of it.
    sprite->SetSize(PICTURE_ASPECT, 1);  // one unit high: the balloon's scale is its height
    engine::SceneObject* point = balloon.CreateChild("ExplosionPoint");
    // The point is a child of the balloon, so it moves and scales with it.
    point->GetTransform().SetLocalPosition(BURST_POINT);

    balloon.AddComponent<Balloon>()->sprite = sprite;
    balloon.AddComponent<engine::BoxCollider>();
    auto* resizer = balloon.AddComponent<BoxColliderAutoResizer>();
    // The collider follows the picture's size, so it is given no size of its own here.
    resizer->masterObject = picture;
    resizer->relativeScale = TAP_AREA;
    balloon.AddComponent<engine::AudioSource>();
    auto* exploder = balloon.AddComponent<BalloonExploder>();
    exploder->explosions.push_back({confetti, pop});
    exploder->explosionPoint = point;
  });
}

}  // namespace app
