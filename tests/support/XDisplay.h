#pragma once
// An X display for the benchmarks and tests that need a real window: the one in DISPLAY, else an
// Xvfb (1920x1080 unless told otherwise, no window manager) started on a free display number for
// as long as this object lives (DISPLAY is set to it meanwhile).

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

class XDisplay {
 public:
  // OwnServer: always an Xvfb of its own, for a test that needs a display without a window manager.
  enum class Kind { Any, OwnServer };

  // `screen`: the size of an Xvfb's screen, "WxHxDEPTH".
  explicit XDisplay(Kind kind = Kind::Any, std::string screen = "1920x1080x24") : _screen(std::move(screen)) {
    if (const char* display = std::getenv("DISPLAY"); display && *display) {
      _previous = display;
      if (kind == Kind::Any) {
        _available = true;
        return;
      }
    }
    Start();
  }
  ~XDisplay() {
    if (!_xvfb) return;
    kill(_xvfb, SIGTERM);
    waitpid(_xvfb, nullptr, 0);
    if (_previous.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", _previous.c_str(), 1);
  }
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  bool Available() const { return _available; }

 private:
  // Xvfb picks a free display number itself and writes it to a pipe once it listens, so that
  // tests run side by side never take each other's server.
  void Start() {
    int ready[2];
    if (pipe(ready) != 0) return;
    std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", _screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", 0x1 /* O_WRONLY */, 0);
    posix_spawn_file_actions_addclose(&files, ready[0]);
    const int error = posix_spawnp(&_xvfb, "Xvfb", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(ready[1]);
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    while (error == 0 && poll(&wait, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (error != 0 || number.empty()) {
      if (error == 0) {
        kill(_xvfb, SIGTERM);
        waitpid(_xvfb, nullptr, 0);
      }
      _xvfb = 0;
      return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    _available = true;
  }

  std::string _screen;
  pid_t _xvfb = 0;
  bool _available = false;
  std::string _previous;  // DISPLAY before
};

}  // namespace testing_support
