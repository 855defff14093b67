/*
 * Turns the text of a script into a list of commands, or into the first error with its line
 * number. ParseScript cuts the text into lines, drops comments, looks up the first word in
 * Commands and gives the rest to a LineParser, which fills in that one command. Number and
 * WholeNumber return nothing on failure, whereas Parse and its checks return nothing on success
 * and a message on failure, so an empty optional means opposite things in the two groups.
 */
#include "backend/headless/Script.h"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/Text.h"

namespace backend {
namespace {

using Kind = ScriptCommand::Kind;
constexpr const char* SCRIPT_PATH = "script";  // errors read "script:LINE: ..."
constexpr int MAX_SCREEN_PX = 16384;
// Far beyond any screen or run: a number past these is a slip (it would overflow the frame
// count or the pixel arithmetic).
constexpr double MAX_COORDINATE_PX = 1000000;
constexpr double MAX_SECONDS = 10000000;  // about 116 days

const std::map<std::string_view, Kind>& Commands() {
  // Built on the first call and then kept; the keys view string literals, so they stay valid.
  static const std::map<std::string_view, Kind> commands{
      {"wait", Kind::Wait},     {"frames", Kind::Frames}, {"tap", Kind::Tap},       {"press", Kind::Press},
      {"release", Kind::Release}, {"move", Kind::Move},   {"drag", Kind::Drag},     {"hold", Kind::Hold},
      {"key", Kind::Key},       {"type", Kind::Type},     {"resize", Kind::Resize}, {"screenshot", Kind::Screenshot},
      {"quit", Kind::Quit}};
  return commands;
}

// The keys a script can press; "back" is the back key (Escape).
constexpr const char* KEY_NAMES = "back, f11, tab, enter, space, left, right, up and down";
engine::KeyCode KeyNamed(std::string_view name) {
  static const std::map<std::string_view, engine::KeyCode> keys{
      {"back", engine::KeyCode::Escape}, {"f11", engine::KeyCode::F11},     {"tab", engine::KeyCode::Tab},
      {"enter", engine::KeyCode::Return}, {"space", engine::KeyCode::Space}, {"left", engine::KeyCode::Left},
      {"right", engine::KeyCode::Right},  {"up", engine::KeyCode::Up},       {"down", engine::KeyCode::Down}};
  const auto key = keys.find(name);
  return key == keys.end() ? engine::KeyCode::None : key->second;
}

// A line without its comment: '#' at the start or after white space begins one.
std::string_view StripComment(std::string_view line) {
  // "tap Door#2" keeps its whole name, while "tap Door #2" is cut to "tap Door ".
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  return line;
}

// The words are views into `text`, not copies, so they last only as long as it does; Hold also
// relies on this to find where its last word begins.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // Trailing blanks leave i equal to start at the end of the text, and no empty word is added.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::optional<double> Number(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check refuses a number with a tail, such as "12px"; the finite check refuses "inf" and
  // "nan", which from_chars accepts.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> WholeNumber(std::string_view word, int min, int max) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // A number too large for int comes back as an error, and "1.5" stops at the dot, so both are
  // refused.
  if (error != std::errc() || end != word.data() + word.size() || value < min || value > max) return std::nullopt;
  return value;
}

// Reads the arguments of one command. It holds views into the script's text and must not outlive
// it; what it stores in the command as text is copied.
class LineParser {
 public:
  // _args is split from the trimmed _rest, so _rest has to stay declared before _args.
  LineParser(std::string_view name, std::string_view rest) : _name(name), _rest(engine::Trim(rest)), _args(Words(_rest)) {}

  std::optional<std::string> Parse(ScriptCommand& c) {
    switch (c.kind) {
      case Kind::Wait:
        if (_args.size() != 1) return Needs("SECONDS");
        return Seconds(_args[0], c.seconds);
      case Kind::Frames: {
        // With no argument the empty word fails to parse, so the check below reports it like a bad
        // number.
        auto n = WholeNumber(_args.empty() ? "" : _args[0], 0, 1000000000);
        if (_args.size() != 1 || !n) return Needs("N (a whole number, 0 or more)");
        c.count = *n;
        return std::nullopt;
      }
      case Kind::Tap:
      case Kind::Press:
      case Kind::Release:
      case Kind::Move: return Target(c.target);
      case Kind::Drag: {
        if (_args.size() != 5) return Needs("X1 Y1 X2 Y2 SECONDS");
        auto x1 = Number(_args[0]), y1 = Number(_args[1]), x2 = Number(_args[2]), y2 = Number(_args[3]);
        // Point reads its numbers unchecked, so all four must be known good here.
        if (!x1 || !y1 || !x2 || !y2) return Needs("X1 Y1 X2 Y2 SECONDS (numbers)");
        engine::Vector2 from, to;
        if (auto bad = Point(_args[0], _args[1], from)) return bad;
        if (auto bad = Point(_args[2], _args[3], to)) return bad;
        c.target.pointPx = from;
        c.toPx = to;
        return Seconds(_args[4], c.seconds);
      }
      case Kind::Hold: {
        if (_args.size() < 2) return Needs("NAME SECONDS");
        const std::string_view seconds = _args.back();
        // The name is everything before the last word, blanks included: in "hold Big Button 2" the
        // 2 begins at offset 11 of the rest, and the first 11 characters trim to "Big Button".
        c.target.name = std::string(engine::Trim(_rest.substr(0, static_cast<size_t>(seconds.data() - _rest.data()))));
        return Seconds(seconds, c.seconds);
      }
      case Kind::Key:
        // An unknown name gives None, which the next line answers with the list of keys.
        if (!_args.empty() && _args.size() <= 2) c.key = KeyNamed(_args[0]);
        if (c.key == engine::KeyCode::None) return std::string("'key' knows only ") + KEY_NAMES;
        // The seconds are optional; without them c.seconds keeps its initial value.
        return _args.size() == 2 ? Seconds(_args[1], c.seconds) : std::nullopt;
      case Kind::Type:
      case Kind::Screenshot:
        if (_rest.empty()) return Needs(c.kind == Kind::Type ? "TEXT" : "FILE");
        // Taken from the rest of the line rather than the words, so blanks inside the text
        // survive. A '#' after a blank has already ended it as a comment.
        c.text = std::string(_rest);
        return std::nullopt;
      case Kind::Resize: {
        // Any count other than two makes both words empty, so one message covers a wrong count and
        // a bad size.
        auto w = WholeNumber(_args.size() == 2 ? _args[0] : "", 1, MAX_SCREEN_PX);
        auto h = WholeNumber(_args.size() == 2 ? _args[1] : "", 1, MAX_SCREEN_PX);
        if (!w || !h) return Needs("W H (whole numbers from 1 to " + std::to_string(MAX_SCREEN_PX) + ")");
        c.widthPx = *w;
        c.heightPx = *h;
        return std::nullopt;
      }
      case Kind::Quit:
        if (!_args.empty()) return "'quit' takes no arguments";
        return std::nullopt;
    }
    return std::nullopt;
  }

 private:
  std::string Needs(const std::string& what) const { return "'" + std::string(_name) + "' needs " + what; }

  std::optional<std::string> Seconds(std::string_view word, double& out) const {
    auto value = Number(word);
    // The empty check comes first because the comparison reads the value.
    if (!value || *value < 0) return "bad SECONDS '" + std::string(word) + "' (a number, 0 or more)";
    if (*value > MAX_SECONDS) return "bad SECONDS '" + std::string(word) + "' (at most " + Whole(MAX_SECONDS) + ")";
    out = *value;
    return std::nullopt;
  }

  // Two numbers of pixels, or why one of them is out of range.
  static std::optional<std::string> Point(std::string_view xWord, std::string_view yWord, engine::Vector2& out) {
    // Both words must already have passed Number; an empty result would be dereferenced here.
    const double x = *Number(xWord), y = *Number(yWord);
    for (const auto& [value, word] : {std::pair{x, xWord}, std::pair{y, yWord}})
      if (std::fabs(value) > MAX_COORDINATE_PX)
        return "bad coordinate '" + std::string(word) + "' (pixels from -" + Whole(MAX_COORDINATE_PX) + " to " +
               Whole(MAX_COORDINATE_PX) + ")";
    out = {static_cast<float>(x), static_cast<float>(y)};
    return std::nullopt;
  }

  // Through an integer, since to_string on a double would print "1000000.000000" in the messages.
  static std::string Whole(double value) { return std::to_string(static_cast<long long>(value)); }

  // X Y when the first word is a number, else the whole rest of the line is a NAME.
  std::optional<std::string> Target(ScriptTarget& target) const {
    if (_args.empty()) return Needs("X Y or NAME");
    auto x = Number(_args[0]);
    // Only a first word that is a number throughout selects coordinates: "3rd Door" is a name, but
    // "3 Doors" is an error because "Doors" is no Y.
    if (!x) {
      target.name = std::string(_rest);
      return std::nullopt;
    }
    auto y = _args.size() == 2 ? Number(_args[1]) : std::nullopt;
    if (!y) return Needs("X Y (two numbers) or NAME");
    engine::Vector2 point;
    if (auto bad = Point(_args[0], _args[1], point)) return bad;
    target.pointPx = point;
    return std::nullopt;
  }

  std::string_view _name;
  std::string_view _rest;
  std::vector<std::string_view> _args;
};

}  // namespace

engine::Result<std::vector<ScriptCommand>> ParseScript(std::string_view text) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  size_t start = 0;
  // With <=, text ending in a newline yields one last empty line, which is skipped; start then
  // passes the size and the loop ends. Empty text gives an empty list.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank and comment lines are skipped, so errors show the line as numbered in
    // the script.
    ++lineNumber;
    line = engine::Trim(StripComment(line));
    if (line.empty()) continue;
    const size_t split = line.find_first_of(" \t");
    // Without a blank, split is npos and substr takes the whole line as the name.
    const std::string_view name = line.substr(0, split);
    const std::string_view rest = split == std::string_view::npos ? std::string_view{} : line.substr(split);
    auto known = Commands().find(name);
    if (known == Commands().end())
      return engine::Error{SCRIPT_PATH, lineNumber, "unknown command '" + std::string(name) + "'"};
    ScriptCommand command;
    command.kind = known->second;
    command.line = lineNumber;
    // The first bad line ends the parse, and the commands already read are dropped with it.
    if (auto problem = LineParser(name, rest).Parse(command)) return engine::Error{SCRIPT_PATH, lineNumber, *problem};
    commands.push_back(std::move(command));
  }
  return commands;
}

}  // namespace backend
