/*
 * Looks up the listener afresh through the current engine on each call.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Engine.h"

namespace engine {

AudioListener* AudioListener::Active() { return Engine::Current().FindObjectOfType<AudioListener>(); }

}  // namespace engine
