/*
 * Reads JSON text into a tree of JsonValue and writes such a tree back as text. The parser is a
 * recursive descent over one cursor: Value looks at the next character and hands over to the
 * object, array, string or number reader, and the first two call Value again one level deeper. The
 * first failure sets a flag that ends their loops, and Document then returns the error instead of
 * the partial tree. The typed reads report no error: a wrong type or a missing member yields a
 * fallback or a shared empty value.
 */
#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstdlib>

#include "engine/Portability.h"
#include "engine/Text.h"

namespace engine {
namespace {

// The typed reads return references, so their empty results must be objects that outlive the call.
// This also lets lookups be chained through missing members.
const JsonValue NULL_VALUE;
const std::string EMPTY_STRING;
const JsonValue::Array EMPTY_ARRAY;
const JsonValue::Object EMPTY_OBJECT;

// Bounds the recursion, so that deeply nested text ends in an error and not in a stack overflow.
// The outermost value has depth 0, so 65 nested arrays are accepted, and a value inside the
// innermost one fails.
constexpr int MAX_DEPTH = 64;

class Parser {
 public:
  Parser(std::string_view text, Json::Mode mode) : _s(text), _lenient(mode == Json::Mode::Lenient) {}

  Result<JsonValue> Document() {
    JsonValue value;
    SkipSpace();
    if (!_failed) value = Value(0);
    SkipSpace();
    if (!_failed && _i < _s.size()) Fail("unexpected text after the value");
    if (_failed) return _error;
    return value;
  }

 private:
  void Fail(const std::string& what) {
    if (_failed) return;
    _failed = true;
    int line = 1, column = 1;
    for (size_t k = 0; k < _i && k < _s.size(); ++k) {
      if (_s[k] == '\n') { ++line; column = 1; } else { ++column; }
    }
    _error = {"", line, what + " at line " + std::to_string(line) + ", column " + std::to_string(column)};
  }

  void SkipSpace() {
    while (_i < _s.size()) {
      const char c = _s[_i];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') { ++_i; continue; }
      // A byte order mark is skipped at the very start only; anywhere else it is an unexpected
      // character.
      if (c == '\xEF' && _i == 0 && _s.substr(0, 3) == "\xEF\xBB\xBF") { _i += 3; continue; }
      if (_lenient && c == '/' && _i + 1 < _s.size() && _s[_i + 1] == '/') {
        while (_i < _s.size() && _s[_i] != '\n') ++_i;
        continue;
      }
      if (_lenient && c == '/' && _i + 1 < _s.size() && _s[_i + 1] == '*') {
        const size_t end = _s.find("*/", _i + 2);
        _i = end == std::string_view::npos ? _s.size() : end + 2;
        continue;
      }
      break;
    }
  }

  // Skips space even when `c` does not follow, so callers need not do it before trying another
  // character.
  bool Eat(char c) {
    SkipSpace();
    if (_i < _s.size() && _s[_i] == c) { ++_i; return true; }
    return false;
  }

  JsonValue Value(int depth) {
    if (depth > MAX_DEPTH) { Fail("nesting too deep"); return {}; }
    SkipSpace();
    if (_i >= _s.size()) { Fail("unexpected end"); return {}; }
    const char c = _s[_i];
    if (c == '{') return ObjectValue(depth);
    if (c == '[') return ArrayValue(depth);
    if (c == '"' || (_lenient && c == '\'')) return JsonValue(String());
    if (c == '-' || c == '+' || (c >= '0' && c <= '9') || c == '.') return Number();
    if (Word("true")) return JsonValue(true);
    if (Word("false")) return JsonValue(false);
    if (Word("null")) return {};
    Fail("unexpected character");
    return {};
  }

  // Matches a prefix only: of "truex" it takes four characters, and the "x" left over makes the
  // caller fail.
  bool Word(std::string_view w) {
    if (_s.substr(_i, w.size()) != w) return false;
    _i += w.size();
    return true;
  }

  JsonValue Number() {
    const size_t start = _i;
    if (_s[_i] == '+' && !_lenient) { Fail("bad number"); return {}; }
    if (_s[_i] == '-' || _s[_i] == '+') ++_i;
    // Gathers characters loosely and leaves the grammar to strtod, which must use them all:
    // "1.2.3" is gathered whole, but strtod stops after "1.2", so it is refused. A sign is taken
    // only right after an exponent letter.
    while (_i < _s.size() && ((_s[_i] >= '0' && _s[_i] <= '9') || _s[_i] == '.' || _s[_i] == 'e' || _s[_i] == 'E' ||
                              ((_s[_i] == '-' || _s[_i] == '+') && (_s[_i - 1] == 'e' || _s[_i - 1] == 'E'))))
      ++_i;
    // strtod needs a terminating zero, which a view does not promise, hence the copy.
    std::string text(_s.substr(start, _i - start));
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    // A lone sign can leave the text empty, and "1e999" overflows to infinity; both are refused.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(d)) {
      Fail("bad number");
      return {};
    }
    return JsonValue(d);
  }

  // Encodes one code point in one to four bytes: 0xE9 becomes 0xC3 0xA9. The caller has already
  // replaced lone surrogates, which have no valid encoding.
  static void Utf8(unsigned cp, std::string& out) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // Needs exactly four hex digits and moves the cursor only on success: "12G4" stops at the G and
  // is refused.
  bool Hex4(unsigned& cp) {
    if (_i + 4 > _s.size()) return false;
    auto [p, ec] = std::from_chars(_s.data() + _i, _s.data() + _i + 4, cp, 16);
    if (ec != std::errc() || p != _s.data() + _i + 4) return false;
    _i += 4;
    return true;
  }

  // Expects the cursor on the opening quote. The same character must close the string, so a
  // lenient single-quoted string may hold plain double quotes.
  std::string String() {
    const char quote = _s[_i++];
    std::string out;
    while (_i < _s.size()) {
      const char c = _s[_i++];
      if (c == quote) return out;
      if (static_cast<unsigned char>(c) < 0x20 && !_lenient) { Fail("control character in string"); return out; }
      if (static_cast<unsigned char>(c) >= 0x80) {
        // Text read is valid UTF-8: what is not stands replaced, so that it can be written again.
        _i += AppendUtf8Sequence(_s, _i - 1, out) - 1;
        continue;
      }
      if (c != '\\') { out += c; continue; }
      // A backslash as the last character leaves the loop and is reported as an unterminated
      // string.
      if (_i >= _s.size()) break;
      const char e = _s[_i++];
      switch (e) {
        case '"': out += '"'; break;
        case '\'': out += '\''; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned cp = 0;
          if (!Hex4(cp)) { Fail("bad \\u escape"); return out; }
          if (cp >= 0xD800 && cp <= 0xDBFF && _s.substr(_i, 2) == "\\u") {
            const size_t next = _i;
            _i += 2;
            unsigned low = 0;
            // Joins the two halves of a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 +
            // 0x200 = 0x1F600. Otherwise the cursor goes back, so that D83D followed by an escaped
            // 0041 reads as a replacement character and then "A".
            if (Hex4(low) && low >= 0xDC00 && low <= 0xDFFF) cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            else _i = next;  // not a pair: the next escape stands on its own
          }
          if (cp >= 0xD800 && cp <= 0xDFFF) out += REPLACEMENT_CHARACTER;  // half of a pair alone
          else Utf8(cp, out);
          break;
        }
        default: Fail("bad escape"); return out;
      }
    }
    Fail("unterminated string");
    return out;
  }

  std::string Name() {
    SkipSpace();
    if (_i < _s.size() && (_s[_i] == '"' || (_lenient && _s[_i] == '\''))) return String();
    if (!_lenient) { Fail("expected a quoted name"); return {}; }
    // An unquoted name is a run of letters, digits, "_" and "$", and may start with a digit.
    const size_t start = _i;
    while (_i < _s.size() && (std::isalnum(static_cast<unsigned char>(_s[_i])) || _s[_i] == '_' || _s[_i] == '$')) ++_i;
    if (start == _i) Fail("expected a name");
    return std::string(_s.substr(start, _i - start));
  }

  JsonValue ObjectValue(int depth) {
    ++_i;
    JsonValue::Object object;
    if (Eat('}')) return JsonValue(std::move(object));
    while (!_failed) {
      std::string name = Name();
      if (_failed) break;
      if (!Eat(':')) { Fail("expected ':'"); break; }
      JsonValue value = Value(depth + 1);
      // A repeated name replaces the earlier value, so the last one wins.
      object.insert_or_assign(std::move(name), std::move(value));
      if (Eat(',')) {
        // In strict mode the loop goes on after a comma, and Name then fails on the closing brace.
        if (_lenient && Eat('}')) break;
        continue;
      }
      if (Eat('}')) break;
      Fail("expected ',' or '}'");
    }
    return JsonValue(std::move(object));
  }

  JsonValue ArrayValue(int depth) {
    ++_i;
    JsonValue::Array array;
    if (Eat(']')) return JsonValue(std::move(array));
    while (!_failed) {
      array.push_back(Value(depth + 1));
      if (Eat(',')) {
        if (_lenient && Eat(']')) break;
        continue;
      }
      if (Eat(']')) break;
      Fail("expected ',' or ']'");
    }
    return JsonValue(std::move(array));
  }

  std::string_view _s;
  size_t _i = 0;
  bool _lenient;
  bool _failed = false;
  Error _error;
};

// Appends to the one string shared by the whole recursion, with no spaces or line breaks. Members
// come out in the order of the map, so equal trees give equal text.
void WriteValue(const JsonValue& v, std::string& out) {
  switch (v.GetType()) {
    case JsonValue::Type::Null: out += "null"; break;
    case JsonValue::Type::Bool: out += v.AsBool() ? "true" : "false"; break;
    case JsonValue::Type::Number: {
      char buffer[32];
      auto [p, ec] = FormatNumber(buffer, buffer + sizeof buffer, v.AsNumber());
      out.append(buffer, ec == std::errc() ? p : buffer);
      break;
    }
    case JsonValue::Type::String: out += Json::Quote(v.AsString()); break;
    case JsonValue::Type::Array: {
      out += '[';
      bool first = true;
      for (const auto& item : v.AsArray()) {
        if (!first) out += ',';
        first = false;
        WriteValue(item, out);
      }
      out += ']';
      break;
    }
    case JsonValue::Type::Object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : v.AsObject()) {
        if (!first) out += ',';
        first = false;
        out += Json::Quote(key);
        out += ':';
        WriteValue(item, out);
      }
      out += '}';
      break;
    }
  }
}

}  // namespace

// The case numbers are positions in the variant declared in Json.h; reordering its alternatives
// means changing them here too.
JsonValue::Type JsonValue::GetType() const {
  switch (_v.index()) {
    case 1: return Type::Bool;
    case 2: return Type::Number;
    case 3: return Type::String;
    case 4: return Type::Array;
    case 5: return Type::Object;
    default: return Type::Null;
  }
}

// Does not convert: a string holding "5" yields the fallback.
double JsonValue::AsNumber(double fallback) const {
  const double* d = std::get_if<double>(&_v);
  return d ? *d : fallback;
}

bool JsonValue::AsBool(bool fallback) const {
  const bool* b = std::get_if<bool>(&_v);
  return b ? *b : fallback;
}

const std::string& JsonValue::AsString() const {
  const std::string* s = std::get_if<std::string>(&_v);
  return s ? *s : EMPTY_STRING;
}

const JsonValue::Array& JsonValue::AsArray() const {
  const auto* a = std::get_if<std::shared_ptr<Array>>(&_v);
  return a ? **a : EMPTY_ARRAY;
}

const JsonValue::Object& JsonValue::AsObject() const {
  const auto* o = std::get_if<std::shared_ptr<Object>>(&_v);
  return o ? **o : EMPTY_OBJECT;
}

// The map's transparent comparison finds the key without building a std::string. A missing member
// and one that is null look the same here; Has tells them apart.
const JsonValue& JsonValue::operator[](std::string_view key) const {
  const Object& o = AsObject();
  auto it = o.find(key);
  return it == o.end() ? NULL_VALUE : it->second;
}

bool JsonValue::Has(std::string_view key) const { return AsObject().find(key) != AsObject().end(); }

// Counts elements or members; a string, number, bool or null gives 0.
size_t JsonValue::Size() const { return IsArray() ? AsArray().size() : AsObject().size(); }

Result<JsonValue> Json::Parse(std::string_view text, Mode mode) {
  return Parser(text, mode).Document();
}

std::string Json::Write(const JsonValue& value) {
  std::string out;
  WriteValue(value, out);
  return out;
}

std::string Json::Quote(std::string_view text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x80) {  // JSON text is UTF-8: what is not is replaced
      // The loop's own ++i steps over one byte of the sequence, hence the - 1.
      i += AppendUtf8Sequence(text, i, out) - 1;
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(c));
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace engine
