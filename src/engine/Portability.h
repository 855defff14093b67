#pragma once
// The few places where the two toolchains that build Tavimo differ: GCC's library on the desktop,
// and the older libc++ of the browser build (Emscripten), which has coroutines only under
// std::experimental, no std::jthread and no floating-point std::from_chars or std::to_chars, and runs without
// threads (a page gets them only with cross-origin isolation). Code elsewhere uses these names.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

namespace engine {

#if __has_include(<coroutine>)
template <class Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using std::noop_coroutine;
using std::suspend_always;
#else
template <class Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
#endif

// Whether this program can start threads.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool HAS_THREADS = false;
#else
inline constexpr bool HAS_THREADS = true;
#endif

// A thread joined when it is destroyed.
#if defined(__cpp_lib_jthread)
using JoiningThread = std::jthread;
#else
class JoiningThread {
 public:
  JoiningThread() = default;
  template <class F>
  explicit JoiningThread(F&& f) : _thread(std::forward<F>(f)) {}
  JoiningThread(JoiningThread&&) = default;
  JoiningThread& operator=(JoiningThread&& other) {
    if (_thread.joinable()) _thread.join();
    _thread = std::move(other._thread);
    return *this;
  }
  ~JoiningThread() {
    if (_thread.joinable()) _thread.join();
  }

 private:
  std::thread _thread;
};
#endif

// What stands in for the floating-point from_chars and to_chars where the library has none;
// compiled everywhere, so that the desktop's tests hold them against the standard library.
namespace portable {

// std::from_chars of a real: no blanks or '+' before it, '.' whatever the locale, no hexadecimal
// (of "0x1" only the "0" is read), the first character not taken in `ptr`.
template <class T>
std::from_chars_result ParseReal(const char* first, const char* last, T& value) {
  if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
    return {first, std::errc::invalid_argument};
  std::string text(first, last);
  const size_t digits = text[0] == '-' ? 1 : 0;
  if (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X'))
    text.resize(digits + 1);
  char* end = nullptr;
  errno = 0;
  const T parsed = std::is_same_v<T, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
  const char* stop = first + (end - text.c_str());
  if (stop == first) return {first, std::errc::invalid_argument};
  if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc{}};
}

// std::to_chars of a real: the fewest digits that read back as the same value, written plain
// unless the exponent form ("1e+20", "1.5e-07") is shorter.
template <class T>
std::to_chars_result FormatReal(char* first, char* last, T value) {
  std::string text;
  if (std::isnan(value)) {
    text = std::signbit(value) ? "-nan" : "nan";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-inf" : "inf";
  } else if (value == 0) {
    text = std::signbit(value) ? "-0" : "0";
  } else {
    char scientific[64];
    for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
      std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
      if ((std::is_same_v<T, float> ? std::strtof(scientific, nullptr) : std::strtod(scientific, nullptr)) == value) break;
    }
    const std::string_view written(scientific);
    const bool negative = written[0] == '-';
    const size_t e = written.find('e');
    std::string digits;
    for (const char c : written.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
      if (c != '.') digits += c;
    const int exponent = std::atoi(scientific + e + 1);
    std::string exponential = digits.substr(0, 1);
    if (digits.size() > 1) exponential += "." + digits.substr(1);
    exponential += std::string(exponent < 0 ? "e-" : "e+") + (std::abs(exponent) < 10 ? "0" : "") +
                   std::to_string(std::abs(exponent));
    std::string plain;
    const int count = static_cast<int>(digits.size());
    if (exponent >= count - 1) {
      plain = digits + std::string(static_cast<size_t>(exponent - count + 1), '0');
    } else if (exponent >= 0) {
      plain = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
    } else {
      plain = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    text = std::string(negative ? "-" : "") + (plain.size() <= exponential.size() ? plain : exponential);
  }
  if (text.size() > static_cast<size_t>(last - first)) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

}  // namespace portable

// std::from_chars for whole numbers and reals.
template <class T>
std::from_chars_result ParseNumber(const char* first, const char* last, T& value) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>) {
    return portable::ParseReal(first, last, value);
  } else
#endif
  {
    return std::from_chars(first, last, value);
  }
}

// std::to_chars for reals: the shortest text that reads back as the same value.
template <class T>
std::to_chars_result FormatNumber(char* first, char* last, T value) {
#if !defined(__cpp_lib_to_chars)
  return portable::FormatReal(first, last, value);
#else
  return std::to_chars(first, last, value);
#endif
}

}  // namespace engine
