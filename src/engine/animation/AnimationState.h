#pragma once
// The playing state of one clip on one Animation component: its speed (negative plays
// backwards), its time in seconds, and whether it is playing (`enabled`). Scripts set these
// directly, e.g. speed -1 and time = Length() to play a clip back from its end.
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace engine {

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
      : wrapMode(clip->GetWrapMode()), _name(std::move(name)), _clip(std::move(clip)) {}

  float speed = 1;
  float time = 0;
  bool enabled = false;  // playing
  AnimationClip::WrapMode wrapMode;

  const std::string& Name() const { return _name; }
  float Length() const { return _clip->Length(); }
  const AnimationClip& Clip() const { return *_clip; }

 private:
  friend class Animation;
  std::string _name;
  std::shared_ptr<const AnimationClip> _clip;
  bool _fresh = false;   // started this frame: sampled where it stands before it advances
  unsigned _commands = 0;  // bumped by Play, Stop and Rewind, so an event handler's command wins
};

}  // namespace engine
