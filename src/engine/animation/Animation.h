#pragma once
// Plays animation clips on its object. Clips are added by name (the default `clip` is added on
// first use); Play starts one and stops the others. Playing clips advance by the scaled frame
// time in the engine's animation phase (after Update and the timed sequences).
//
// A clip played this frame first shows its pose at its current time (firing events placed
// exactly there); from the next frame on it advances by speed x frame time, fires every event
// it passes (in order, each once, also many in one long frame) and applies its pose. A Once clip
// that reaches its end (its start, backwards) applies that final pose, stops and rewinds to 0;
// a Loop clip starts over; a ClampForever clip holds the final pose and keeps playing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/FramePhases.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"

namespace engine {

class Animation : public Component, public AnimationStepper {
 public:
  std::shared_ptr<AnimationClip> clip;  // the default clip

  std::string_view TypeName() const override { return "Animation"; }

  // Adds `newClip` under `name` (its own name when empty); a clip already there under that
  // name is replaced and its state stopped. Returns the clip's state.
  AnimationState* AddClip(std::shared_ptr<AnimationClip> newClip, std::string name = {});
  // The state of the named clip (empty: the default clip), or nullptr.
  AnimationState* GetState(std::string_view name = {});
  int ClipCount() const { return static_cast<int>(_states.size()); }

  // Plays the named clip (empty: the default) from its current time and stops the others.
  // False, with a warning, when there is no such clip.
  bool Play(std::string_view name = {});
  // Sets the named clip's time (empty: the default clip's) to 0.
  void Rewind(std::string_view name = {});
  // Stops every clip and rewinds it; the pose stays where it is.
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

  void StepAnimation() override;

 private:
  void Step(AnimationState& state, float deltaSecs);
  struct Span {
    float lo, hi;
    bool loInclusive, hiInclusive;
  };
  // Fires the events of the state's clip within `span`, in the direction of play; false when a
  // handler gave the state a new command (the rest of this step is then dropped).
  bool FireEvents(const AnimationClip& played, const AnimationState& state, unsigned commands, Span span, bool forward);
  static void StopState(AnimationState& state);
  std::string_view Resolve(std::string_view name) const;
  const AnimationState* Find(std::string_view name) const;

  std::vector<std::unique_ptr<AnimationState>> _states;
};

}  // namespace engine
