/*
 * Plays named clips on the component's owner, running one state at a time through Play.
 * StepAnimation advances each enabled state by the scaled frame time; Step moves the time, samples
 * the pose and then fires the events passed. Handlers may call back into this class, so each
 * command raises the state's _commands counter, and FireEvents stops when it sees that the counter
 * has moved.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {
// A long frame over a very short looping clip fires at most this many rounds of its events.
constexpr int MAX_LOOPS_PER_STEP = 100;
}  // namespace

AnimationState* Animation::AddClip(std::shared_ptr<AnimationClip> newClip, std::string name) {
  if (!newClip) return nullptr;
  if (name.empty()) name = newClip->Name();
  auto existing = std::find_if(_states.begin(), _states.end(), [&](const auto& s) { return s->Name() == name; });
  if (existing == _states.end()) {
    _states.push_back(std::make_unique<AnimationState>(std::move(name), std::move(newClip)));
    return _states.back().get();
  }
  // Replaced in place: an event handler of the old clip may be running on this state.
  AnimationState& state = **existing;
  // Read before the next line moves newClip away.
  state.wrapMode = newClip->GetWrapMode();
  state._clip = std::move(newClip);
  // Rewinds the state and raises its counter, so a step still firing the old clip's events gives
  // up the rest.
  StopState(state);
  return &state;
}

std::string_view Animation::Resolve(std::string_view name) const {
  if (!name.empty()) return name;
  return clip ? std::string_view(clip->Name()) : std::string_view{};
}

const AnimationState* Animation::Find(std::string_view name) const {
  name = Resolve(name);
  for (const auto& s : _states)
    if (s->Name() == name) return s.get();
  return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
  if (const AnimationState* found = Find(name)) return const_cast<AnimationState*>(found);
  // The default clip gets its state on first use, so it can be played without a call to AddClip.
  if (clip && Resolve(name) == clip->Name()) return AddClip(clip);
  return nullptr;
}

bool Animation::Play(std::string_view name) {
  AnimationState* state = GetState(name);
  if (!state) {
    Log::Warning("Animation: no clip \"" + std::string(Resolve(name)) + "\" on " + Owner().Path());
    return false;
  }
  for (auto& other : _states)
    if (other.get() != state && other->enabled) StopState(*other);
  // The time is left alone: Play goes on from where the state stands, and Rewind is what restarts
  // it. _fresh makes the next step show that pose before time moves.
  state->enabled = true;
  state->_fresh = true;
  ++state->_commands;
  return true;
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* state = GetState(name)) {
    // Leaves enabled as it is, so a playing state carries on from 0.
    state->time = 0;
    ++state->_commands;
  }
}

void Animation::StopState(AnimationState& state) {
  state.enabled = false;
  state.time = 0;
  ++state._commands;
}

void Animation::Stop() {
  for (auto& state : _states) StopState(*state);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = GetState(name)) StopState(*state);
}

bool Animation::IsPlaying() const {
  return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* state = Find(name);
  return state && state->enabled;
}

void Animation::StepAnimation() {
  const float deltaSecs = GetEngine().GetTime().deltaTime;
  // Event handlers may add clips: the loop re-reads the size.
  for (size_t i = 0; i < _states.size(); ++i)
    if (_states[i]->enabled) Step(*_states[i], deltaSecs);
}

void Animation::Step(AnimationState& state, float deltaSecs) {
  const std::shared_ptr<const AnimationClip> keep = state._clip;  // a handler may replace the state
  const unsigned commands = state._commands;
  const float length = state.Length();
  const float from = state.time;

  // The first step after Play doesn't advance. It fires events exactly at the start time, which
  // the later spans exclude, so they don't fire twice.
  if (state._fresh) {
    state._fresh = false;
    keep->SampleInto(Owner(), from);
    FireEvents(*keep, state, commands, {from, from, true, true}, state.speed >= 0);
    return;
  }

  const float delta = deltaSecs * state.speed;
  const bool forward = delta >= 0;
  const bool loops = state.wrapMode == AnimationClip::WrapMode::Loop && length > 0;
  float to = from + delta;
  // The event spans passed, in the order of play (wrapping loops add one per round).
  Span spans[3];
  int spanCount = 0;
  int rounds = 0;

  // A clip of length 0 never counts as looping and so ends here on its first advancing step.
  if (!loops && (forward ? to >= length : to <= 0)) {
    const float end = forward ? length : 0;
    spans[spanCount++] = forward ? Span{from, end, false, true} : Span{end, from, true, false};
    keep->SampleInto(Owner(), end);
    if (state.wrapMode == AnimationClip::WrapMode::ClampForever) {
      // The state stays enabled; on later steps the span from end to end is open on one side and
      // thus empty, so the final events aren't repeated.
      state.time = end;
    } else {
      state.enabled = false;
      state.time = 0;
    }
  } else {
    if (loops) {
      if (forward) {
        // With length 1, from 0.8 and a delta of 2.5, the time 3.3 wraps three times to 0.3. The
        // spans are then 0.8 to 1, the whole clip twice, and 0 to 0.3.
        for (; to >= length && rounds < MAX_LOOPS_PER_STEP; ++rounds) to -= length;
        // Matters when the round limit stops the loop early and leaves the time beyond the clip.
        to = std::min(to, length);
      } else {
        for (; to < 0 && rounds < MAX_LOOPS_PER_STEP; ++rounds) to += length;
        to = std::max(to, 0.0f);
      }
    }
    // Time and pose are settled before any handler runs, so what a handler sets on this state
    // isn't overwritten afterwards.
    state.time = to;
    keep->SampleInto(Owner(), to);
    if (rounds == 0) {
      spans[spanCount++] = forward ? Span{from, to, false, true} : Span{to, from, true, false};
    } else {
      // The rest of this round, the whole rounds between, and the part of the last round.
      spans[spanCount++] = forward ? Span{from, length, false, true} : Span{0, from, true, false};
      if (rounds > 1) spans[spanCount++] = {0, length, true, true};
      spans[spanCount++] = forward ? Span{0, to, true, true} : Span{to, length, true, true};
    }
  }

  for (int s = 0; s < spanCount; ++s) {
    // Only the middle one of three spans stands for whole rounds. The first wrap is covered by the
    // outer spans, hence rounds - 1.
    const int repeats = (s == 1 && spanCount == 3) ? rounds - 1 : 1;
    for (int r = 0; r < repeats; ++r)
      if (!FireEvents(*keep, state, commands, spans[s], forward)) return;
  }
}

// Returns false when a handler gave this state a command, which tells Step to drop the remaining
// spans as well.
bool Animation::FireEvents(const AnimationClip& played, const AnimationState& state, unsigned commands, Span span,
                           bool forward) {
  const auto& events = played.Events();
  auto inside = [&](float t) {
    return (span.loInclusive ? t >= span.lo : t > span.lo) && (span.hiInclusive ? t <= span.hi : t < span.hi);
  };
  const int count = static_cast<int>(events.size());
  for (int k = 0; k < count; ++k) {
    // Reverse play walks the list from its end, so events fire in the order in which the time
    // passes them.
    const AnimationClip::Event& event = events[static_cast<size_t>(forward ? k : count - 1 - k)];
    if (!inside(event.timeSecs)) continue;
    Owner().SendMessage(event.functionName, event.argument);
    if (state._commands != commands) return false;
  }
  return true;
}

}  // namespace engine
