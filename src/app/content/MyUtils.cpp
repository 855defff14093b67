/*
 * Shared helpers for sound, animation, polling, scene objects and text. The sound volume and the
 * listener are static and looked up on demand: the volume is read from the preferences once, the
 * listener again whenever its handle is empty. PlaySound scales by that volume and can reuse one
 * source on the listener, while PlayClip makes a separate object for each call. The polling
 * helpers keep their state in variables owned by the caller.
 */
#include "app/content/MyUtils.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace app {

engine::Handle<engine::AudioListener> MyUtils::mListener;
bool MyUtils::mLoaded = false;
float MyUtils::mGlobalVolume = 1.0f;

float MyUtils::soundVolume() {
  if (!mLoaded) {
    mGlobalVolume = engine::Engine::Current().Prefs().GetFloat("Sound", 1.0f);
    mLoaded = true;
  }
  return mGlobalVolume;
}

void MyUtils::SetSoundVolume(float value) {
  // The call to soundVolume also loads the stored value first. Without it, a later first read
  // would replace the new volume with the stored one.
  if (value == soundVolume()) return;
  mGlobalVolume = value;
  auto& prefs = engine::Engine::Current().Prefs();
  prefs.SetFloat("Sound", value);
  prefs.Flush();  // a parent's choice survives the app being killed
}

engine::AudioListener* MyUtils::Listener() {
  if (mListener) return mListener.Get();
  auto& engine = engine::Engine::Current();
  engine::AudioListener* listener = engine.FindObjectOfType<engine::AudioListener>();
  // With no listener in the scene, one is added to the main camera, or else to the first camera.
  // With no camera either, the result is null and the next call searches again.
  if (!listener) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera && !engine.Cameras().empty()) camera = engine.Cameras().front();
    if (camera) listener = camera->Owner().AddComponent<engine::AudioListener>();
  }
  mListener = listener;
  return listener;
}

engine::AudioSource* MyUtils::PlaySound(const Clip& clip, float volume, float pitch, engine::AudioSource* audioSource) {
  const float v = soundVolume() * volume;
  // Products up to 0.01 count as silence: a volume of 0.5 and a factor of 0.01 give 0.005, so
  // nothing is played and no source is created.
  if (v <= 0.01f || !clip) return nullptr;
  engine::AudioListener* listener = Listener();
  if (!listener) return nullptr;
  engine::AudioSource* source = audioSource;
  if (!source) {
    // Calls without a source of their own share the one on the listener, so each such call
    // overwrites the clip, pitch and volume set by the one before.
    source = listener->GetComponent<engine::AudioSource>();
    if (!source) source = listener->Owner().AddComponent<engine::AudioSource>();
  }
  source->clip = clip;
  source->pitch = pitch;
  source->volume = v;
  source->spatialBlend = 0;
  source->Play();
  return source;
}

float MyUtils::PlayClip(const Clip& ac, bool loop) {
  PlayClip(ac, 1, 1, loop);
  // The length of a single pass, also when `loop` is set; a null clip gives 0 and creates no
  // object.
  return ac ? ac->Length() : 0.0f;
}

engine::AudioSource* MyUtils::PlayClip(const Clip& clip, float volume, float pitch, bool loop) {
  if (!clip) return nullptr;
  auto& engine = engine::Engine::Current();
  engine::SceneObject* object = engine.CreateObject("PlayClip: " + clip->Name());
  object->GetTransform().SetPosition({0, 0, 0});
  auto* source = object->AddComponent<engine::AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->pitch = pitch;
  source->loop = loop;
  source->spatialBlend = 0;
  source->Play();
  // The source goes with its object, so callers must not keep the returned pointer beyond the
  // clip's length.
  engine.Destroy(object, clip->Length());
  return source;
}

engine::Animation* MyUtils::PlayAnimation(engine::Animation* animation, std::string_view animationName, bool forward) {
  if (!animation) return nullptr;
  animation->SetEnabled(true);
  engine::AnimationState* state = animation->GetState(animationName);
  if (state) {
    // Both fields are set on each call because the state may still hold those of an earlier run.
    // Backward play has to begin at the end: a 2 s clip starts at time 2 with speed -1.
    state->speed = forward ? 1.0f : -1.0f;
    state->time = forward ? 0.0f : state->Length();
    animation->Play(state->Name());
  } else {
    animation->Play(animationName);  // warns that the clip is missing
  }
  return animation;
}

bool MyUtils::IsTimeoutReached(float& startTime, float timeoutSecs) {
  const float now = engine::Time::RealtimeSinceStartup();
  // The limit itself does not count yet: with a start of 10 and a timeout of 5, time 15 gives
  // false. At 15.5 the result is true and the next period runs from 15.5, not from 15.
  if (now - startTime <= timeoutSecs) return false;
  startTime = now;
  return true;
}

bool MyUtils::CheckIdle(int& idleVar, int idleFrameCount) {
  // Starting from 0 with a count of 2, the results are true, false, false, true: true once in
  // idleFrameCount + 1 calls. A caller's variable of 0 makes the first call return true.
  if (idleVar <= 0) {
    idleVar = idleFrameCount;
    return true;
  }
  --idleVar;
  return false;
}

bool MyUtils::IsScreenResolutionChanged(engine::Vector2& savedResolution) {
  const engine::Vector2 now(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
  // Exact comparison is enough, since both sides come from whole pixel counts. The saved value is
  // updated on a change, so each change is reported once per variable.
  if (now.x == savedResolution.x && now.y == savedResolution.y) return false;
  savedResolution = now;
  return true;
}

void MyUtils::DestroyAllChilds(engine::SceneObject* o) {
  if (!o) return;
  // Runs from the last child to the first, so the remaining indexes stay right even if a child
  // leaves the list at once.
  for (int i = o->ChildCount() - 1; i >= 0; --i) engine::Destroy(o->Child(i));
}

void MyUtils::DestroyAllChilds(engine::Transform& t) { DestroyAllChilds(&t.Owner()); }

std::string MyUtils::Truncate(std::string_view source, int length) {
  size_t bytes = 0;
  for (int count = 0; bytes < source.size(); ++count) {
    // Tested only where a character begins, so the cut never splits one: two characters of two
    // bytes each are cut at byte 4. Length 0 gives an empty string, and a negative length never
    // matches, so the whole text is returned.
    if (count == length) return std::string(source.substr(0, bytes));
    ++bytes;
    while (bytes < source.size() && (static_cast<unsigned char>(source[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return std::string(source);
}

void MyUtils::ResetForTests() {
  // Drops the cached listener and volume, so the next use looks both up again; the stored
  // preference is not changed.
  mListener.Reset();
  mLoaded = false;
  mGlobalVolume = 1.0f;
}

}  // namespace app
