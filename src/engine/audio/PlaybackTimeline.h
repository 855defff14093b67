#pragma once
// The playing rule of a sound that nobody hears (no audio device): it plays during
// [start, start + length / pitch) on the real-time clock, forever when it loops, and not at all
// at a pitch of zero or less. Its position runs at `pitch` seconds of sound per real second.
// (The headless backend's device follows the same rule.)
namespace engine {

struct PlaybackTimeline {
  double startRealSecs = 0;
  float lengthSecs = 0;
  float pitch = 1;
  bool loop = false;

  bool IsPlaying(double nowRealSecs) const;
  // Position in the sound, in seconds of sound (wraps when looping, stops at the length).
  float PositionSecs(double nowRealSecs) const;
};

}  // namespace engine
