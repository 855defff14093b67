/*
 * Runs the balloon reward as one sequence that creates a balloon, pauses and checks whether to go
 * on. The public flag `generate` is the request and _isGeneratorWorking tells that a sequence is
 * running; Update starts one when the first is set without the second. When the tune ends, the
 * sequence clears `generate` itself, which also keeps Update from starting it again.
 */
#include "app/exam/BalloonGenerator.h"

#include <string>

#include "app/content/MyUtils.h"
#include "app/exam/Balloon.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "toolkit/UiRoot.h"

namespace app {

void BalloonGenerator::Start() { MyUtils::DestroyAllChilds(&Owner()); }

void BalloonGenerator::Update() {
  if (generate && !_isGeneratorWorking) StartBalloonGeneration();
}

void BalloonGenerator::StartBalloonGeneration(bool stopOnSoundPlayed) {
  generate = true;
  StartSequence(Generate(stopOnSoundPlayed));
}

engine::Sequence BalloonGenerator::Generate(bool stopOnSoundPlayed) {
  _isGeneratorWorking = true;
  // Resets the flag however the sequence is left; if it stayed true, Update would never start
  // generation again.
  engine::ScopeGuard done([this] { _isGeneratorWorking = false; });
  engine::Handle<engine::AudioSource> tune;
  float tuneEndsAt = 0;  // real time; a muted tune still lasts its length
  if (sound) {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = Owner().AddComponent<engine::AudioSource>();
    tune = MyUtils::PlaySound(sound, 1, 1, source);
    tuneEndsAt = engine::Time::RealtimeSinceStartup() + sound->Length();
  }
  engine::Random& random = engine::Random::Current();
  while (generate) {
    const float a = toolkit::UiRoot::GetPixelSizeAdjustment(&Owner());
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    // The origin is the middle of the screen: with a = 1 and a width of 800, x lies between -400
    // and 400.
    const float x = random.Range(-a * w / 2, a * w / 2);
    if (engine::SceneObject* object = balloonTemplate.Instantiate(&Owner())) {
      object->SetName("Balloon_" + std::to_string(balloonCount++));
      if (auto* balloon = object->GetComponent<Balloon>()) {
        balloon->speed = random.Range(generationSpeedMin, generationSpeedMax);
        balloon->size = random.Range(generationSizeMin, generationSizeMax);
        balloon->moveAndDie = true;
      }
      object->GetTransform().SetLocalPosition({x, -a * h / 2, 0});
    }
    // The check follows the pause, so a tune that ends during it allows no further balloon.
    // Without an audio source to ask, the clip's length decides.
    co_await engine::Seconds(random.Range(generationTimeMin, generationTimeMax));
    // The tune has ended: no more balloons.
    if (stopOnSoundPlayed && sound)
      generate = generate && (tune ? tune->IsPlaying() : engine::Time::RealtimeSinceStartup() < tuneEndsAt);
  }
}

}  // namespace app
