#pragma once
// Owns the running timed sequences of all components and resumes each when its wait is over.
// The engine drives it twice a frame: after Update (frames, seconds, conditions) and after
// rendering (end-of-frame waits).
#include <functional>
#include <memory>
#include <vector>

#include "engine/Sequence.h"

namespace engine {

class Component;

struct SequenceRunner {
  enum class Wait { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Condition };

  Sequence root;
  Component* owner = nullptr;
  SequenceId id = 0;
  CoroutineHandle<> leaf;  // the innermost suspended coroutine
  Wait wait = Wait::None;
  int resumeFrame = 0;
  double resumeAt = 0;
  std::function<bool()> condition;
  bool finished = false;
  bool failed = false;
  bool stopRequested = false;
  bool inResume = false;  // its coroutine is executing somewhere up the call stack
};

class SequenceScheduler {
 public:
  struct Clock {
    virtual ~Clock() = default;
    virtual int FrameCount() const = 0;
    virtual double ScaledTime() const = 0;
    virtual double RealTime() const = 0;
  };

  explicit SequenceScheduler(const Clock& clock) : _clock(clock) {}
  ~SequenceScheduler();

  SequenceId Start(Component* owner, Sequence sequence);
  void Stop(SequenceId id);
  void StopAll(const Component* owner);
  bool IsRunning(SequenceId id) const;
  int RunningCount(const Component* owner) const;

  void ResumeFrameWaits();  // after Update
  void ResumeEndOfFrame();  // after rendering
  void Clear();             // stops everything (engine shutdown)

  // Used by the awaitables while a sequence is being resumed.
  static SequenceScheduler* Current();
  const Clock& GetClock() const { return _clock; }

 private:
  void Resume(SequenceRunner& runner);
  void Kill(SequenceRunner& runner);
  void Compact();
  bool Ready(SequenceRunner& runner) const;  // marks the runner failed when its condition throws

  const Clock& _clock;
  std::vector<std::unique_ptr<SequenceRunner>> _runners;
  SequenceId _nextId = 1;
  int _depth = 0;  // nesting of resume calls (a sequence starting another)
};

}  // namespace engine
