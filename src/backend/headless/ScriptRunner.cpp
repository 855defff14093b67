/*
 * Plays a list of script commands against an engine, frame by frame. Run hands each command to
 * Execute, which queues input or changes the platform and then advances the engine through Step,
 * so the frame that follows sees the event. Frames run and limits are checked only in Step; its
 * false travels up through WaitSecs, Pointer and Execute and ends the run. The exit code leaves OK
 * only for a target without a point or a screenshot that was not saved.
 */
#include "backend/headless/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/headless/HeadlessPlatform.h"
#include "backend/headless/Screenshot.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TapTarget.h"

namespace backend {
namespace {

constexpr int POINTER = 0;  // scripted pointers act as the mouse, finger 0
// Absorbs rounding in the sum of start time and wait, so that a wait ending exactly on a frame
// does not run one more.
constexpr double TIME_EPSILON = 1e-9;

}  // namespace

// Engine and platform are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(engine::Engine& engine, HeadlessPlatform& platform, Limits limits)
    : _engine(engine), _platform(platform), _limits(std::move(limits)) {}

// The limits are tested before the frame, so maxFrames = 3 lets three calls through and refuses
// the fourth. The count is not reset between calls of Run.
bool ScriptRunner::Step() {
  if (_engine.QuitRequested()) return false;
  if (_limits.maxFrames && _frames >= *_limits.maxFrames) return false;
  if (_limits.stopRequested && _limits.stopRequested()) return false;
  _engine.Frame();
  ++_frames;
  return true;
}

// Stop and Failed both end the loop; Failed has already set the exit code, while a quit or a limit
// leaves it OK.
int ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
  _exitCode = OK;
  for (const ScriptCommand& command : commands) {
    const Outcome outcome = Execute(command);
    if (outcome != Outcome::Next) break;
  }
  return _exitCode;
}

// Uses the screen height of the moment: on a screen 600 high, y = 100 becomes 500, and after a
// resize the same y gives another result.
engine::Vector2 ScriptRunner::FromTopLeft(engine::Vector2 pointPx) const {
  return {pointPx.x, _platform.ScreenSizePx().y - pointPx.y};
}

std::optional<engine::Vector2> ScriptRunner::Resolve(const ScriptCommand& command) {
  if (command.target.pointPx) return FromTopLeft(*command.target.pointPx);
  engine::SceneObject* object = _engine.Find(command.target.name);
  // Sets the exit code here, so callers only have to return Failed.
  const auto fail = [&](const std::string& why) {
    engine::Log::Error("script:" + std::to_string(command.line) + ": " + why);
    _exitCode = NO_SUCH_OBJECT;
    return std::nullopt;
  };
  if (!object) return fail("no object named " + command.target.name);
  if (const auto point = engine::TapPointOf(_engine, *object)) return point;
  return fail(command.target.name + " is not on screen");
}

// Zero seconds runs no frame. With frames of 1/60 s, 0.02 s takes two, as the first reaches only
// 0.0167.
bool ScriptRunner::WaitSecs(double seconds) {
  const double until = _engine.GetTime().realtimeSinceStartup + seconds;
  while (_engine.GetTime().realtimeSinceStartup < until - TIME_EPSILON)
    if (!Step()) return false;
  return true;
}

bool ScriptRunner::Pointer(PointerAction action, engine::Vector2 at) {
  // Captured by value, because the event can stay queued after this call returns when Step refuses
  // the frame.
  _platform.Queue([action, at](engine::Input& input) {
    switch (action) {
      case PointerAction::Down: input.PointerDown(POINTER, at); break;
      case PointerAction::Move: input.PointerMove(POINTER, at); break;
      case PointerAction::Up: input.PointerUp(POINTER, at); break;
    }
  });
  return Step();
}

ScriptRunner::Outcome ScriptRunner::Execute(const ScriptCommand& c) {
  using Kind = ScriptCommand::Kind;
  auto next = [](bool ran) { return ran ? Outcome::Next : Outcome::Stop; };
  switch (c.kind) {
    case Kind::Wait: return next(WaitSecs(c.seconds));
    case Kind::Frames:
      for (int i = 0; i < c.count; ++i)
        if (!Step()) return Outcome::Stop;
      return Outcome::Next;
    case Kind::Tap:
    case Kind::Press:
    case Kind::Release:
    case Kind::Move: {
      const auto at = Resolve(c);
      if (!at) return Outcome::Failed;
      // Down and up get a frame each; if the run stops after the first, the up is not queued.
      if (c.kind == Kind::Tap) return next(Pointer(PointerAction::Down, *at) && Pointer(PointerAction::Up, *at));
      const PointerAction action = c.kind == Kind::Press ? PointerAction::Down
                                   : c.kind == Kind::Release ? PointerAction::Up
                                                             : PointerAction::Move;
      return next(Pointer(action, *at));
    }
    case Kind::Drag: {
      // A drag must carry its start as a point, not as a name.
      const engine::Vector2 from = FromTopLeft(*c.target.pointPx), to = FromTopLeft(c.toPx);
      if (!Pointer(PointerAction::Down, from)) return Outcome::Stop;
      // One move per frame, the last one on the end point.
      const double stepSecs = std::max(_engine.GetTime().unscaledDeltaTime, 1e-6f);
      constexpr double MOST_MOVES = std::numeric_limits<int>::max();
      // 0.5 s at 1/60 s per frame gives 30 moves. The lower bound makes a drag of 0 seconds still
      // reach its end point; the upper one keeps the cast within int.
      const int moves = static_cast<int>(std::clamp(std::round(c.seconds / stepSecs), 1.0, MOST_MOVES));
      for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        if (!Pointer(PointerAction::Move, from + (to - from) * t)) return Outcome::Stop;
      }
      return next(Pointer(PointerAction::Up, to));
    }
    case Kind::Hold: {
      const auto at = Resolve(c);
      if (!at) return Outcome::Failed;
      // The place is resolved once, so the release lands where the press did even if the object
      // has moved meanwhile.
      return next(Pointer(PointerAction::Down, *at) && WaitSecs(c.seconds) && Pointer(PointerAction::Up, *at));
    }
    case Kind::Key:
      _platform.Queue([key = c.key](engine::Input& input) { input.KeyDown(key); });
      // The key-down frame comes before the wait, so 0 seconds still separates down and up by one
      // frame.
      if (!Step() || !WaitSecs(c.seconds)) return Outcome::Stop;
      _platform.Queue([key = c.key](engine::Input& input) { input.KeyUp(key); });
      return next(Step());
    case Kind::Type:
      _platform.Queue([text = c.text](engine::Input& input) { input.Text(text); });
      return next(Step());
    case Kind::Resize:
      _platform.Resize({static_cast<float>(c.widthPx), static_cast<float>(c.heightPx)});
      return next(Step());
    case Kind::Screenshot:
      // Runs no frame, so the frame limit is not checked here either.
      if (SaveScreenshot(_engine, c.text)) return Outcome::Next;
      _exitCode = SCREENSHOT_FAILED;
      return Outcome::Failed;
    case Kind::Quit: return Outcome::Stop;
  }
  return Outcome::Next;
}

}  // namespace backend
