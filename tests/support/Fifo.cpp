/*
 * Implements the pipe with both ends held in this process: the constructor opens them, and WaitFor
 * polls the read end and collects what arrives until the text is found or time runs out.
 */
#include "support/Fifo.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

Fifo::Fifo(std::filesystem::path path) : _path(std::move(path)) {
  if (::mkfifo(_path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed: " + _path.string());
  _read = ::open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // Opening a FIFO for writing blocks until it has a reader, so the non-blocking read end must be
  // opened first.
  _write = ::open(_path.c_str(), O_WRONLY | O_CLOEXEC);
  if (_read < 0 || _write < 0) throw std::runtime_error("cannot open " + _path.string());
}

Fifo::~Fifo() {
  ::close(_read);
  ::close(_write);
}

bool Fifo::WaitFor(std::string_view text, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Text kept from earlier calls counts too, and a match may span two reads.
  while (_received.find(text) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd waiting{_read, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check.
    if (::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(_read, buffer, sizeof buffer);
    if (n > 0) _received.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace testing_support
