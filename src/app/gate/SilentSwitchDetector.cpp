/*
 * Polls the sound state in an endless sequence and passes on a state only when it differs from the
 * last one reported in this process.
 */
#include "app/gate/SilentSwitchDetector.h"

#include "app/content/MyUtils.h"
#include "engine/Backend.h"
#include "engine/Engine.h"

namespace app {

std::optional<bool> SilentSwitchDetector::_reported;

std::optional<bool> SilentSwitchDetector::IsMuted() {
  if (MyUtils::soundVolume() <= 0) return true;
  const engine::AudioDevice* audio = engine::Engine::Current().GetBackend().audio.get();
  if (!audio) return true;
  const std::optional<bool> output = audio->HasOutput();
  if (!output) return std::nullopt;
  return !*output;
}

engine::Sequence SilentSwitchDetector::Watch() {
  co_await engine::NextFrame();  // every listener has started
  while (true) {
    const std::optional<bool> muted = IsMuted();
    // An unknown state is skipped; the first known one differs from a still empty _reported and
    // goes out.
    if (muted && muted != _reported) {
      _reported = muted;
      if (onMuteChanged) onMuteChanged(*muted);
    }
    co_await engine::RealSeconds(CHECK_SECS);
  }
}

}  // namespace app
