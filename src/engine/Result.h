#pragma once
// The outcome of fallible I/O at the edges (reading a file, parsing a document, a command line):
// a value, or an Error saying where (a path and a 1-based line, either may be unknown) and what.
// Reading the value of a failed Result, or the error of a good one, is a programming error and
// asserts. Result<void> carries no value, only success or an error.
//
//   engine::Result<Config> Load(const std::filesystem::path& file);
//   if (auto config = Load(file)) Use(*config);
//   else engine::Log::Error("ERROR: " + config.error().ToString());
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct Error {
  std::string path;  // the file or resource, empty when none applies
  int line = 0;      // 1-based; 0 when the fault is not on one line
  std::string message;

  // "path:line: message", leaving out what is unknown.
  std::string ToString() const {
    std::string where = path;
    if (line > 0) where += (where.empty() ? "line " : ":") + std::to_string(line);
    return where.empty() ? message : where + ": " + message;
  }
  bool operator==(const Error&) const = default;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : _v(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : _v(std::in_place_index<1>, std::move(error)) {}

  bool has_value() const { return _v.index() == 0; }
  explicit operator bool() const { return has_value(); }

  T& value() & { return Checked(*this); }
  const T& value() const& { return Checked(*this); }
  T&& value() && { return std::move(Checked(*this)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const Error& error() const {
    assert(!has_value() && "Result: error() of a value");
    return std::get<1>(_v);
  }

 private:
  template <class Self>
  static auto& Checked(Self& self) {
    assert(self.has_value() && "Result: value() of an error");
    return std::get<0>(self._v);
  }
  std::variant<T, Error> _v;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : _error(std::move(error)), _failed(true) {}

  bool has_value() const { return !_failed; }
  explicit operator bool() const { return has_value(); }

  const Error& error() const {
    assert(_failed && "Result: error() of a success");
    return _error;
  }

 private:
  Error _error;
  bool _failed = false;
};

}  // namespace engine
