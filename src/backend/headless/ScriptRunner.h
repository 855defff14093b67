#pragma once
// Runs a parsed script against a headless engine: pointer, key, text and resize commands are
// queued on the headless platform and delivered by the next frame; waits step frames of the
// virtual clock. A named target is found when its command runs: the point its engine::TapTarget
// component gives (canvas rectangles have one), else the centre of its BoxCollider (its position
// without one) projected through the deepest camera that draws its layer.
#include <functional>
#include <optional>
#include <vector>

#include "backend/headless/Script.h"

namespace engine {
class Engine;
}

namespace backend {

class HeadlessPlatform;

class ScriptRunner {
 public:
  enum ExitCode { OK = 0, SCREENSHOT_FAILED = 1, NO_SUCH_OBJECT = 3 };

  struct Limits {
    std::optional<long long> maxFrames;  // the run stops after this many frames
    std::function<bool()> stopRequested;  // e.g. a signal arrived
  };

  ScriptRunner(engine::Engine& engine, HeadlessPlatform& platform, Limits limits = {});

  // Runs the commands in order until the end, `quit`, a quit request or a limit; the exit code
  // of the run (a missing NAME logs "script:<line>: no object named X"; an object that no camera
  // shows, or a tap target without a place on screen, "script:<line>: X is not on screen", with
  // the same exit code).
  int Run(const std::vector<ScriptCommand>& commands);
  // Runs one frame; false (and no frame) once the run must stop.
  bool Step();
  long long FramesRun() const { return _frames; }

 private:
  enum class Outcome { Next, Stop, Failed };
  enum class PointerAction { Down, Move, Up };
  Outcome Execute(const ScriptCommand& command);
  // The target in engine screen pixels (origin bottom left); nothing when NAME is not found.
  std::optional<engine::Vector2> Resolve(const ScriptCommand& command);
  engine::Vector2 FromTopLeft(engine::Vector2 pointPx) const;
  bool WaitSecs(double seconds);
  // Queues the pointer event and runs the frame that sees it.
  bool Pointer(PointerAction action, engine::Vector2 at);

  engine::Engine& _engine;
  HeadlessPlatform& _platform;
  Limits _limits;
  long long _frames = 0;
  int _exitCode = OK;
};

}  // namespace backend
