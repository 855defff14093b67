#pragma once
// The playing rule of a sound that nobody hears (no audio device, or a headless one): it counts
// as playing for exactly its length divided by its pitch on the real-time clock, and forever
// when it loops. Its position runs at `pitch` seconds of sound per real second.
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
