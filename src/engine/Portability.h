#pragma once
// The few places where the two toolchains that build Tavimo differ: GCC's library on the desktop,
// and the older libc++ of the browser build (Emscripten), which has coroutines only under
// std::experimental, no std::jthread and no floating-point std::from_chars or std::to_chars, and runs without
// threads (a page gets them only with cross-origin isolation). Code elsewhere uses these names.
#include <cctype>
#include <cerrno>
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

// std::from_chars for whole numbers and reals: the same rules (no blanks or '+' before the
// number, '.' whatever the locale, the first character not taken in `ptr`).
template <class T>
std::from_chars_result ParseNumber(const char* first, const char* last, T& value) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>) {
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
      return {first, std::errc::invalid_argument};
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const long double parsed = std::strtold(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (stop == first) return {first, std::errc::invalid_argument};
    if (errno == ERANGE || parsed > std::numeric_limits<T>::max() || parsed < std::numeric_limits<T>::lowest())
      return {stop, std::errc::result_out_of_range};
    value = static_cast<T>(parsed);
    return {stop, std::errc{}};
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
  constexpr int MOST_DIGITS = std::numeric_limits<T>::max_digits10;
  char text[64];
  int length = 0;
  for (int digits = 1; digits <= MOST_DIGITS; ++digits) {
    length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::is_same_v<T, float> ? std::strtof(text, nullptr) == value : std::strtod(text, nullptr) == value) break;
  }
  if (length <= 0 || length > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<size_t>(length));
  return {first + length, std::errc{}};
#else
  return std::to_chars(first, last, value);
#endif
}

}  // namespace engine
