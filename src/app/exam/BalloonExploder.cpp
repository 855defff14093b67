/*
 * Turns a press on a balloon into a burst. OnPress chooses an entry of `explosions`, Explode
 * creates the effect under the balloon's own object, scales it and starts Burst, and Burst waits
 * for the particles before it removes or restores the balloon. The flag _exploding spans that
 * whole time, so further presses are ignored until the sequence has ended.
 */
#include "app/exam/BalloonExploder.h"

#include <algorithm>

#include "app/content/MyUtils.h"
#include "app/exam/Balloon.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/Light.h"
#include "engine/particles/ParticleSystem.h"

namespace app {

const engine::MessageTable* BalloonExploder::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {engine::Handler<&BalloonExploder::OnPress>("OnPress")};
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void BalloonExploder::Start() {
  balloon = GetComponent<Balloon>();
  if (!balloon) engine::Log::Error("Balloon component required");
  if (!explosionPoint) engine::Log::Error("explosionPoint not defined");
}

void BalloonExploder::OnPress(bool isPressed) {
  if (!isPressed || _exploding || explosions.empty()) return;
  engine::Log::Info("Balloon Clicked! " + Owner().Name());
  const int count = static_cast<int>(explosions.size());
  // An index outside the list, such as the default -1, falls back to a random choice.
  const int index = explosionIndexForce >= 0 && explosionIndexForce < count ? explosionIndexForce
                                                                              : engine::Random::Current().Range(0, count);
  Explode(explosions[static_cast<size_t>(index)]);
}

void BalloonExploder::Explode(const Explosion& ex) {
  // Without an explosionPoint nothing is created, and the balloon stays visible and can be pressed
  // again.
  engine::SceneObject* copy = explosionPoint ? ex.explosion.Instantiate(&Owner()) : nullptr;
  if (!copy) {
    engine::Log::Error("BalloonExploder Error: explosion == null");
    return;
  }
  engine::Log::Info("Exploding...");
  _exploding = true;
  if (balloon) {
    balloon->ShowHide(false);
    balloon->moveAndDie = false;
  }
  copy->SetActive(true);

  // The effect is made for a balloon of half the screen's height.
  const float f = (balloon ? balloon->size : 50) / 50;
  // The burst lasts as long as its longest particle system: durations of 1 and 2.5 seconds give a
  // wait of 2.5.
  float durationSecs = 0;
  // The search starts at the owner, because the copy was created as its child. For a balloon of
  // size 20, f is 0.4; without a balloon it is 1.
  for (engine::ParticleSystem* particles : Owner().GetComponentsInChildren<engine::ParticleSystem>()) {
    particles->startSize *= f;
    particles->startSpeed *= f;
    particles->gravityModifier *= f;
    durationSecs = std::max(durationSecs, particles->duration);
  }
  for (engine::Light* light : Owner().GetComponentsInChildren<engine::Light>()) {
    light->range *= f;
    light->GetTransform().SetLocalPosition(light->GetTransform().LocalPosition() * f);
  }
  engine::Transform& at = copy->GetTransform();
  at.SetLocalPosition(explosionPoint->GetTransform().LocalPosition());
  at.SetLocalEulerAngles(explosionPoint->GetTransform().LocalEulerAngles());
  at.SetLocalScale(at.LocalScale() * f);
  MyUtils::PlaySound(ex.explosionSound, 1, 1, GetComponent<engine::AudioSource>());
  StartSequence(Burst(durationSecs));
}

engine::Sequence BalloonExploder::Burst(float durationSecs) {
  co_await engine::Seconds(durationSecs);
  engine::Log::Info("Exploded.");
  if (doNotDie) {
    // moveAndDie stays off, so the balloon reappears where it burst and does not rise.
    if (balloon) balloon->ShowHide(true);
    _exploding = false;
  } else {
    engine::Destroy(&Owner());
  }
}

}  // namespace app
