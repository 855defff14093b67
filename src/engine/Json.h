#pragma once
// A small JSON document model and reader. The lenient mode also accepts member names without
// quotes, single-quoted strings, trailing commas and // or /* */ comments (the form written by
// hand and by the image-centre tool); the strict mode accepts standard JSON only.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Result.h"

namespace engine {

class JsonValue {
 public:
  using Object = std::map<std::string, JsonValue, std::less<>>;
  using Array = std::vector<JsonValue>;
  enum class Type { Null, Bool, Number, String, Array, Object };

  JsonValue() = default;
  JsonValue(bool b) : _v(b) {}
  JsonValue(double d) : _v(d) {}
  JsonValue(std::string s) : _v(std::move(s)) {}
  JsonValue(Array a) : _v(std::make_shared<Array>(std::move(a))) {}
  JsonValue(Object o) : _v(std::make_shared<Object>(std::move(o))) {}

  Type GetType() const;
  bool IsNull() const { return GetType() == Type::Null; }
  bool IsObject() const { return GetType() == Type::Object; }
  bool IsArray() const { return GetType() == Type::Array; }
  bool IsString() const { return GetType() == Type::String; }
  bool IsNumber() const { return GetType() == Type::Number; }
  bool IsBool() const { return GetType() == Type::Bool; }

  // Typed reads with a fallback for a missing or differently typed value.
  double AsNumber(double fallback = 0) const;
  bool AsBool(bool fallback = false) const;
  const std::string& AsString() const;  // empty text unless a string
  const Array& AsArray() const;         // empty unless an array
  const Object& AsObject() const;       // empty unless an object

  // Member of an object (a null value when missing or not an object).
  const JsonValue& operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
  size_t Size() const;

 private:
  std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Object>> _v;
};

class Json {
 public:
  enum class Mode { Strict, Lenient };
  // The document, or the error with its line; the message names the line and column too
  // ("expected ':' at line 3, column 7"). The error has no path: the caller knows the source.
  static Result<JsonValue> Parse(std::string_view text, Mode mode = Mode::Strict);
  // Standard JSON text of a value (members sorted by name).
  static std::string Write(const JsonValue& value);
  static std::string Quote(std::string_view text);
};

}  // namespace engine
