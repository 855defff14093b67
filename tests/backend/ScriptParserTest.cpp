/*
 * Pins down the script language of the headless backend by feeding text to ParseScript and looking
 * at the commands or the error it returns; no command is run here. One table pairs accepted lines
 * with the kind and arguments they must yield, another pairs malformed lines with the exact
 * message. A change to the grammar, a limit or the wording of an error has to be matched in these
 * tables.
 */
#include <gtest/gtest.h>

#include "backend/headless/Script.h"

using backend::ParseScript;
using backend::ScriptCommand;
using Kind = backend::ScriptCommand::Kind;

namespace {

// Parses a line that should hold exactly one command. A failure is recorded without stopping the
// test, and an empty command is returned, so the table loop goes on to its other lines.
ScriptCommand ParseOne(const std::string& line) {
  auto parsed = ParseScript(line);
  if (!parsed) {
    ADD_FAILURE() << line << ": " << parsed.error().ToString();
    return {};
  }
  EXPECT_EQ(parsed->size(), 1u) << line;
  // The size check above does not end the function, so front() still needs this guard against an
  // empty result.
  return parsed->empty() ? ScriptCommand{} : parsed->front();
}

TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
  struct Case {
    std::string line;
    Kind kind;
    std::function<void(const ScriptCommand&)> check;
  };
  // Two numbers after a pointer command make a point, while other text is a name that may hold
  // spaces and slashes. A # begins a comment at the start of a line or after a space, but inside a
  // word it is kept, as in a#b.
  const std::vector<Case> cases{
      {"wait 1.5", Kind::Wait, [](auto& c) { EXPECT_DOUBLE_EQ(c.seconds, 1.5); }},
      {"frames 12", Kind::Frames, [](auto& c) { EXPECT_EQ(c.count, 12); }},
      {"tap 10 20.5", Kind::Tap, [](auto& c) { EXPECT_EQ(c.target.pointPx, (engine::Vector2{10, 20.5f})); }},
      {"tap AnimalsHome", Kind::Tap, [](auto& c) { EXPECT_EQ(c.target.name, "AnimalsHome"); }},
      {"press Menu/AnimalsHome", Kind::Press, [](auto& c) { EXPECT_EQ(c.target.name, "Menu/AnimalsHome"); }},
      {"release Play Button", Kind::Release, [](auto& c) { EXPECT_EQ(c.target.name, "Play Button"); }},
      {"move -5 7", Kind::Move, [](auto& c) { EXPECT_EQ(c.target.pointPx, (engine::Vector2{-5, 7})); }},
      {"drag 1 2 3 4 0.5", Kind::Drag,
       [](auto& c) {
         EXPECT_EQ(c.target.pointPx, (engine::Vector2{1, 2}));
         EXPECT_EQ(c.toPx, (engine::Vector2{3, 4}));
         EXPECT_DOUBLE_EQ(c.seconds, 0.5);
       }},
      {"hold Big Tile 2", Kind::Hold,
       [](auto& c) {
         // The last word is the time and what stands before it is the name, so a name with spaces
         // needs no quotes.
         EXPECT_EQ(c.target.name, "Big Tile");
         EXPECT_DOUBLE_EQ(c.seconds, 2);
       }},
      {"key back", Kind::Key,
       [](auto& c) {
         // The script's "back" is the Escape key, and without a number the seconds stay 0.
         EXPECT_EQ(c.key, engine::KeyCode::Escape);
         EXPECT_DOUBLE_EQ(c.seconds, 0);
       }},
      {"key back 3.5", Kind::Key,
       [](auto& c) {
         EXPECT_EQ(c.key, engine::KeyCode::Escape);
         EXPECT_DOUBLE_EQ(c.seconds, 3.5);
       }},
      {"key f11", Kind::Key, [](auto& c) { EXPECT_EQ(c.key, engine::KeyCode::F11); }},
      {"key tab", Kind::Key, [](auto& c) { EXPECT_EQ(c.key, engine::KeyCode::Tab); }},
      {"key enter", Kind::Key, [](auto& c) { EXPECT_EQ(c.key, engine::KeyCode::Return); }},
      {"type Привет, мир", Kind::Type, [](auto& c) { EXPECT_EQ(c.text, "Привет, мир"); }},
      {"resize 640 480", Kind::Resize,
       [](auto& c) {
         EXPECT_EQ(c.widthPx, 640);
         EXPECT_EQ(c.heightPx, 480);
       }},
      {"screenshot out/first shot.png", Kind::Screenshot, [](auto& c) { EXPECT_EQ(c.text, "out/first shot.png"); }},
      {"  quit   # done", Kind::Quit, [](auto&) {}},
      {"type a#b # comment", Kind::Type, [](auto& c) { EXPECT_EQ(c.text, "a#b"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ScriptCommand command = ParseOne(c.line);
    EXPECT_EQ(command.kind, c.kind);
    c.check(command);
  }
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  auto parsed = ParseScript("# a script\n\n   \nwait 1\r\n# more\ntap 1 2\n");
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->size(), 2u);
  EXPECT_EQ((*parsed)[0].line, 4);
  EXPECT_EQ((*parsed)[1].line, 6);
}

TEST(ScriptParser, RejectsAMalformedLineWithItsNumberAndRunsNothing) {
  struct Case {
    std::string line;
    std::string message;
  };
  // A first word that is a number commits the line to coordinates, so "tap 10" and "press 10 up"
  // are errors and not names. Text that is no number and a number out of range get different
  // messages. 1e39 is more than a float can hold, whereas -1e7 would fit and is refused by the
  // coordinate limit alone.
  const std::vector<Case> cases{
      {"jump 3", "unknown command 'jump'"},
      {"wait", "'wait' needs SECONDS"},
      {"wait soon", "bad SECONDS 'soon' (a number, 0 or more)"},
      {"wait -1", "bad SECONDS '-1' (a number, 0 or more)"},
      {"wait 1 2", "'wait' needs SECONDS"},
      {"frames 1.5", "'frames' needs N (a whole number, 0 or more)"},
      {"frames", "'frames' needs N (a whole number, 0 or more)"},
      {"tap", "'tap' needs X Y or NAME"},
      {"tap 10", "'tap' needs X Y (two numbers) or NAME"},
      {"press 10 up", "'press' needs X Y (two numbers) or NAME"},
      {"move 1 2 3", "'move' needs X Y (two numbers) or NAME"},
      {"drag 1 2 3 0.5", "'drag' needs X1 Y1 X2 Y2 SECONDS"},
      {"drag 1 2 x 4 0.5", "'drag' needs X1 Y1 X2 Y2 SECONDS (numbers)"},
      {"hold Tile", "'hold' needs NAME SECONDS"},
      {"hold Tile long", "bad SECONDS 'long' (a number, 0 or more)"},
      {"key home", "'key' knows only back, f11, tab, enter, space, left, right, up and down"},
      {"key back 1 2", "'key' knows only back, f11, tab, enter, space, left, right, up and down"},
      {"key back long", "bad SECONDS 'long' (a number, 0 or more)"},
      {"type", "'type' needs TEXT"},
      {"type # only a comment", "'type' needs TEXT"},
      {"resize 0 480", "'resize' needs W H (whole numbers from 1 to 16384)"},
      {"resize 640", "'resize' needs W H (whole numbers from 1 to 16384)"},
      {"screenshot", "'screenshot' needs FILE"},
      {"quit now", "'quit' takes no arguments"},
      {"wait nan", "bad SECONDS 'nan' (a number, 0 or more)"},
      {"wait 1e300", "bad SECONDS '1e300' (at most 10000000)"},
      {"hold Tile 1e12", "bad SECONDS '1e12' (at most 10000000)"},
      {"drag 1 2 3 4 1e300", "bad SECONDS '1e300' (at most 10000000)"},
      {"drag 1 2 3e39 4 0.5", "bad coordinate '3e39' (pixels from -1000000 to 1000000)"},
      {"tap 1e39 5", "bad coordinate '1e39' (pixels from -1000000 to 1000000)"},
      {"move 5 -1e7", "bad coordinate '-1e7' (pixels from -1000000 to 1000000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto parsed = ParseScript("frames 1\n\n" + c.line + "\nquit\n");
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error().ToString(), "script:3: " + c.message);
  }
}

}  // namespace
