/*
 * Finds or creates a named root object in the persistent scene and plays clips through its audio
 * source.
 */
#include "toolkit/UiSound.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"

namespace toolkit {
namespace {
constexpr const char* OBJECT_NAME = "Toolkit UI Sound";
}

engine::AudioSource& UiAudioSource() {
  engine::Engine& engine = engine::Engine::Current();
  // Looked up by name on each call instead of being kept in a static, so the source belongs to the
  // current engine.
  if (engine::SceneObject* holder = engine.PersistentScene().FindRoot(OBJECT_NAME))
    if (auto* source = holder->GetComponent<engine::AudioSource>()) return *source;
  engine::SceneObject* holder = engine.CreateObject(OBJECT_NAME);
  holder->DontDestroyOnLoad();
  return *holder->AddComponent<engine::AudioSource>();
}

void PlayUiSound(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  // Returns before the lookup, so a silent request creates no holder.
  if (!clip || volume <= 0) return;
  UiAudioSource().PlayOneShot(clip, volume);
}

}  // namespace toolkit
