#pragma once
// The script language of headless runs: one command per line, '#' starts a comment (at the
// start of a line or after a space), blank lines are ignored. Coordinates are pixels from the
// top left of the screen, as in a screenshot.
//
//   wait SECONDS            frames N                 tap X Y | tap NAME
//   press X Y|NAME          release X Y|NAME         move X Y|NAME
//   drag X1 Y1 X2 Y2 SECONDS                         hold NAME SECONDS
//   key KEY [SECONDS]       type TEXT                resize W H
//   screenshot FILE         quit
//
// KEY is back (the back key, Escape), f11, tab, enter, space, left, right, up or down. A key goes
// down and comes up in the next frame, or SECONDS later when they are given (a hold).
// NAME is an object's name or the end of its path ("Menu/AnimalsHome"); it is looked up when the
// command runs. Parsing checks every line before anything runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Result.h"
#include "engine/math/Vector2.h"

namespace backend {

// Where a pointer command acts: a point (pixels from the top left) or a named object.
struct ScriptTarget {
  std::optional<engine::Vector2> pointPx;
  std::string name;
  bool operator==(const ScriptTarget&) const = default;
};

struct ScriptCommand {
  enum class Kind { Wait, Frames, Tap, Press, Release, Move, Drag, Hold, Key, Type, Resize, Screenshot, Quit };
  Kind kind = Kind::Quit;
  int line = 0;
  ScriptTarget target;      // tap, press, release, move, hold; drag: the start point
  engine::Vector2 toPx;     // drag: the end point
  double seconds = 0;       // wait, drag, hold; key: held this long (0: one frame)
  int count = 0;            // frames
  std::string text;         // type: the text; screenshot: the file
  engine::KeyCode key = engine::KeyCode::None;  // key
  int widthPx = 0;          // resize
  int heightPx = 0;
};

// The commands, or the first malformed line as an error of the path "script".
engine::Result<std::vector<ScriptCommand>> ParseScript(std::string_view text);

}  // namespace backend
