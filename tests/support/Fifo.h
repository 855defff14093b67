#pragma once
// A named pipe that a test hands to another process as a file to write (a log, a marker), so
// that the test waits for what that process writes instead of polling a file with sleeps.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

class Fifo {
 public:
  explicit Fifo(std::filesystem::path path);  // makes the pipe and opens it
  ~Fifo();
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  // Reads until `text` has arrived; false when `timeout` passed first. Writers may open and
  // close the pipe any number of times meanwhile.
  bool WaitFor(std::string_view text, std::chrono::milliseconds timeout = std::chrono::seconds(10));
  const std::string& Received() const { return _received; }

 private:
  std::filesystem::path _path;
  int _read = -1;
  int _write = -1;  // held open, so that a writer closing its end does not end the stream
  std::string _received;
};

}  // namespace testing_support
