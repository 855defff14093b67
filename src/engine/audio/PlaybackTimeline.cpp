#include "engine/audio/PlaybackTimeline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A pitch of zero (or less) would hold the sound forever; it plays at a tiny rate instead.
constexpr float MIN_PITCH = 0.01f;
}  // namespace

bool PlaybackTimeline::IsPlaying(double nowRealSecs) const {
  if (lengthSecs <= 0) return false;
  if (loop) return true;
  return (nowRealSecs - startRealSecs) * std::max(pitch, MIN_PITCH) < lengthSecs;
}

float PlaybackTimeline::PositionSecs(double nowRealSecs) const {
  if (lengthSecs <= 0) return 0;
  const double played = std::max(0.0, nowRealSecs - startRealSecs) * std::max(pitch, MIN_PITCH);
  if (loop) return static_cast<float>(std::fmod(played, static_cast<double>(lengthSecs)));
  return static_cast<float>(std::min(played, static_cast<double>(lengthSecs)));
}

}  // namespace engine
