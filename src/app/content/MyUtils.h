#pragma once
// Helpers every screen uses: sounds through one global volume (stored under "Sound"), clips on
// temporary sound objects, animations forward or backward, real-time timeouts, idle countdowns,
// screen-size change checks, shuffling with the engine's random generator, truncation.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Random.h"
#include "engine/math/Vector2.h"

namespace engine {
class Animation;
class AudioClip;
class AudioListener;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace engine

namespace app {

class MyUtils {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  // The global sound volume: read once from the preference "Sound" (default 1); a different
  // value is kept and stored.
  static float soundVolume();
  static void SetSoundVolume(float value);

  // Plays `clip` at `volume` times the global volume on `audioSource`, or on the source of the
  // scene's audio listener. Nothing plays (null) when the result is 0.01 or less, when there is
  // no clip, or when no listener can be found or made.
  static engine::AudioSource* PlaySound(const Clip& clip, float volume = 1, float pitch = 1,
                                        engine::AudioSource* audioSource = nullptr);
  // Plays `clip` on a new object "PlayClip: <name>" destroyed after the clip's length; the
  // global volume does not apply. Returns the clip's length (0 without a clip).
  static float PlayClip(const Clip& ac, bool loop);
  static engine::AudioSource* PlayClip(const Clip& clip, float volume, float pitch, bool loop);

  // Plays the named clip (empty: the default) forward from its start or backward from its end.
  static engine::Animation* PlayAnimation(engine::Animation* animation, std::string_view animationName, bool forward);

  // True when strictly more than `timeoutSecs` of real time passed since `startTime`; then
  // `startTime` becomes now.
  static bool IsTimeoutReached(float& startTime, float timeoutSecs);
  // A countdown: true when `idleVar` <= 0 (and it restarts at `idleFrameCount`), else it counts down.
  static bool CheckIdle(int& idleVar, int idleFrameCount);
  // False when the screen size equals `savedResolution`; otherwise saves it and returns true.
  static bool IsScreenResolutionChanged(engine::Vector2& savedResolution);

  // Fisher-Yates from the back with the engine's random generator.
  template <class T>
  static void Shuffle(std::vector<T>& list);

  // Destroys every child, the last child first.
  static void DestroyAllChilds(engine::SceneObject* o);
  static void DestroyAllChilds(engine::Transform& t);
  // The first `length` characters (UTF-8 code points) of a longer text, else the text.
  static std::string Truncate(std::string_view source, int length);

  static void ResetForTests();

 private:
  static engine::AudioListener* Listener();
  static engine::Handle<engine::AudioListener> mListener;
  static bool mLoaded;
  static float mGlobalVolume;
};

template <class T>
void MyUtils::Shuffle(std::vector<T>& list) {
  auto& random = engine::Random::Current();
  for (int n = static_cast<int>(list.size()); n >= 2; --n) {
    const int i = random.Range(0, n);
    if (i != n - 1) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(n - 1)]);
  }
}

}  // namespace app
