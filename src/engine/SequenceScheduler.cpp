/*
 * Runs each timed sequence in short steps: Start wraps it in a runner, and Resume lets its
 * innermost coroutine, the leaf, execute until an awaitable suspends it. That awaitable writes the
 * kind of wait and its limits into the runner, and the two passes per frame compare them with the
 * clock to pick what to resume. Awaitables find the scheduler through gCurrent, which Resume sets
 * around the sequence's code. An ended runner is first only marked finished and erased later, so a
 * sequence may start or end others while a pass is going through the list.
 */
#include "engine/SequenceScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"

namespace engine {
namespace {
SequenceScheduler* gCurrent = nullptr;

// Puts back the previous scheduler, not null: when a sequence starts another, the outer one still
// needs gCurrent for its next wait after the inner Resume returns.
struct CurrentScope {
  SequenceScheduler* saved;
  explicit CurrentScope(SequenceScheduler* s) : saved(gCurrent) { gCurrent = s; }
  ~CurrentScope() { gCurrent = saved; }
};

// The promise must have its runner before its first wait. Start sets it for the root,
// Sequence::await_suspend for nested sequences.
SequenceRunner& RunnerOf(Sequence::Handle h) { return *h.promise().runner; }

// Logs the exception being handled.
void LogSequenceException() {
  try {
    // Rethrowing recovers the exception's type, so this may run only while an exception is being
    // handled.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in timed sequence: ") + e.what());
  } catch (...) {
    Log::Error("Exception in timed sequence");
  }
}
}  // namespace

// ---- Sequence and awaitables ----

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Sequence::~Sequence() {
  // The handle is emptied first, so clean-ups that run during destroy() already see this sequence
  // as not valid.
  if (_handle) std::exchange(_handle, {}).destroy();
}

CoroutineHandle<> Sequence::await_suspend(Handle parent) noexcept {
  _handle.promise().runner = parent.promise().runner;
  _handle.promise().parent = parent;
  RunnerOf(parent).leaf = _handle;
  // Returning the nested handle starts it within the same resume. With leaf moved to it, later
  // resumes enter the nested coroutine, not the waiting parent.
  return _handle;
}

CoroutineHandle<> Sequence::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  promise_type& p = self.promise();
  // A parent goes on in the same resume, unless the nested sequence failed or a stop was
  // requested; then the whole runner ends here.
  if (p.runner && !p.runner->failed && !p.runner->stopRequested && p.parent) {
    p.runner->leaf = p.parent;
    return p.parent;
  }
  if (p.runner) p.runner->finished = true;
  return noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
  // The exception does not travel to an awaiting parent: the flag makes FinalAwaiter pass the
  // parent by.
  if (runner) runner->failed = true;
  LogSequenceException();
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
  SequenceRunner& r = RunnerOf(h);
  r.leaf = h;
  r.wait = SequenceRunner::Wait::NextFrame;
  // A wait begun in frame 10 ends in frame 11 at the earliest, even if frame 10's pass is still to
  // come.
  r.resumeFrame = SequenceScheduler::Current()->GetClock().FrameCount() + 1;
}

void EndOfFrame::await_suspend(Sequence::Handle h) const noexcept {
  SequenceRunner& r = RunnerOf(h);
  r.leaf = h;
  r.wait = SequenceRunner::Wait::EndOfFrame;
  // No added frame here: a wait begun in frame 10's update ends after frame 10's rendering.
  r.resumeFrame = SequenceScheduler::Current()->GetClock().FrameCount();
}

void Seconds::await_suspend(Sequence::Handle h) const noexcept {
  SequenceRunner& r = RunnerOf(h);
  const auto& clock = SequenceScheduler::Current()->GetClock();
  r.leaf = h;
  r.wait = SequenceRunner::Wait::ScaledTime;
  r.resumeAt = clock.ScaledTime() + secs;
  // The frame limit applies besides the time, so even Seconds(0) waits for the next frame.
  r.resumeFrame = clock.FrameCount() + 1;
}

void RealSeconds::await_suspend(Sequence::Handle h) const noexcept {
  SequenceRunner& r = RunnerOf(h);
  const auto& clock = SequenceScheduler::Current()->GetClock();
  r.leaf = h;
  r.wait = SequenceRunner::Wait::RealTime;
  r.resumeAt = clock.RealTime() + secs;
  r.resumeFrame = clock.FrameCount() + 1;
}

void Until::await_suspend(Sequence::Handle h) noexcept {
  SequenceRunner& r = RunnerOf(h);
  r.leaf = h;
  r.wait = SequenceRunner::Wait::Condition;
  // await_ready has just tested the condition in this frame, so Ready tests the runner's copy from
  // the next frame on.
  r.condition = std::move(condition);
  r.resumeFrame = SequenceScheduler::Current()->GetClock().FrameCount() + 1;
}

// ---- Scheduler ----

SequenceScheduler* SequenceScheduler::Current() { return gCurrent; }

SequenceScheduler::~SequenceScheduler() { Clear(); }

// Returns 0, which is never a first id since they count from 1, both for an empty sequence and for
// one that ended before its first wait.
SequenceId SequenceScheduler::Start(Component* owner, Sequence sequence) {
  if (!sequence.Valid()) return 0;
  auto runner = std::make_unique<SequenceRunner>();
  runner->owner = owner;
  runner->id = _nextId++;
  runner->leaf = sequence._handle;
  sequence._handle.promise().runner = runner.get();
  runner->root = std::move(sequence);
  // The sequence may start others and make the vector reallocate; the runner itself stays in place
  // behind its unique_ptr.
  SequenceRunner* r = runner.get();
  _runners.push_back(std::move(runner));
  Resume(*r);
  return r->finished ? 0 : r->id;
}

void SequenceScheduler::Resume(SequenceRunner& runner) {
  CurrentScope scope(this);
  ++_depth;
  // The old wait is cleared before resuming, because the awaitable reached next writes the new
  // one.
  runner.wait = SequenceRunner::Wait::None;
  runner.condition = nullptr;
  runner.inResume = true;
  runner.leaf.resume();
  runner.inResume = false;
  --_depth;
  if (runner.failed) runner.finished = true;
  if (runner.finished || runner.stopRequested) Kill(runner);
}

void SequenceScheduler::Kill(SequenceRunner& runner) {
  // A sequence that stops itself is still executing, and destroying a coroutine that is not
  // suspended is undefined behaviour.
  if (runner.inResume) {
    runner.stopRequested = true;  // destroyed when its resume returns
    return;
  }
  // Set before the frames are destroyed, so a clean-up that calls Stop or StopAll passes over this
  // runner.
  runner.finished = true;
  runner.condition = nullptr;
  Sequence dying = std::move(runner.root);  // destroys the frames (and runs clean-ups) here
}

void SequenceScheduler::Stop(SequenceId id) {
  for (auto& r : _runners)
    if (r->id == id && !r->finished) Kill(*r);
}

void SequenceScheduler::StopAll(const Component* owner) {
  // Indexing with a fresh size() allows for clean-ups that start sequences and so grow the vector.
  for (size_t i = 0; i < _runners.size(); ++i) {
    SequenceRunner& r = *_runners[i];
    if (r.owner == owner && !r.finished) Kill(r);
  }
}

bool SequenceScheduler::IsRunning(SequenceId id) const {
  return std::any_of(_runners.begin(), _runners.end(),
                     [id](const auto& r) { return r->id == id && !r->finished && !r->stopRequested; });
}

int SequenceScheduler::RunningCount(const Component* owner) const {
  return static_cast<int>(std::count_if(_runners.begin(), _runners.end(), [owner](const auto& r) {
    return r->owner == owner && !r->finished && !r->stopRequested;
  }));
}

bool SequenceScheduler::Ready(SequenceRunner& r) const {
  if (r.finished || r.stopRequested) return false;
  switch (r.wait) {
    case SequenceRunner::Wait::NextFrame: return _clock.FrameCount() >= r.resumeFrame;
    case SequenceRunner::Wait::ScaledTime:
      return _clock.FrameCount() >= r.resumeFrame && _clock.ScaledTime() >= r.resumeAt;
    case SequenceRunner::Wait::RealTime:
      return _clock.FrameCount() >= r.resumeFrame && _clock.RealTime() >= r.resumeAt;
    case SequenceRunner::Wait::Condition: {
      if (_clock.FrameCount() < r.resumeFrame) return false;
      CurrentScope scope(const_cast<SequenceScheduler*>(this));
      try {
        return r.condition && r.condition();
      } catch (...) {  // the condition is part of its sequence: it ends that sequence only
        LogSequenceException();
        // Only flagged here; ResumeFrameWaits sees the flag after Ready returns false and kills
        // the runner.
        r.failed = true;
        return false;
      }
    }
    default: return false;
  }
}

void SequenceScheduler::ResumeFrameWaits() {
  // Sequences started during the pass are appended and visited too, but their frame limit holds
  // them until the next frame.
  for (size_t i = 0; i < _runners.size(); ++i) {
    SequenceRunner& r = *_runners[i];
    if (r.wait != SequenceRunner::Wait::EndOfFrame && Ready(r)) Resume(r);
    else if (r.failed && !r.finished) Kill(r);
  }
  Compact();
}

void SequenceScheduler::ResumeEndOfFrame() {
  for (size_t i = 0; i < _runners.size(); ++i) {
    SequenceRunner& r = *_runners[i];
    if (r.wait == SequenceRunner::Wait::EndOfFrame && !r.finished && !r.stopRequested &&
        r.resumeFrame <= _clock.FrameCount())
      Resume(r);
  }
  Compact();
}

void SequenceScheduler::Compact() {
  // Inside a resume, callers further up still hold references to runners, so erasing waits for a
  // later pass.
  if (_depth > 0) return;
  std::erase_if(_runners, [](const auto& r) { return r->finished; });
}

void SequenceScheduler::Clear() {
  for (size_t i = 0; i < _runners.size(); ++i)
    if (!_runners[i]->finished) Kill(*_runners[i]);
  _runners.clear();
}

}  // namespace engine
