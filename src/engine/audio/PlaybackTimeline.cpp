#include "engine/audio/PlaybackTimeline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Keeps frame times such as 30 * (1 / 60.0) on the right side of the end.
constexpr double MARGIN_SECS = 1e-9;
}  // namespace

bool PlaybackTimeline::IsPlaying(double nowRealSecs) const {
  if (lengthSecs <= 0 || pitch <= 0) return false;
  if (loop) return true;
  return nowRealSecs - startRealSecs < static_cast<double>(lengthSecs) / pitch - MARGIN_SECS;
}

float PlaybackTimeline::PositionSecs(double nowRealSecs) const {
  if (!IsPlaying(nowRealSecs)) return 0;
  const double played = std::max(0.0, nowRealSecs - startRealSecs) * pitch;
  return static_cast<float>(loop ? std::fmod(played, static_cast<double>(lengthSecs)) : played);
}

}  // namespace engine
