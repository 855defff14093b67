#pragma once
// An X display for the benchmarks and tests that need a real window: the one in DISPLAY, else an
// Xvfb (1920x1080 unless told otherwise, no window manager) started on a free display number for as long as this object
// lives (DISPLAY is set to it meanwhile).

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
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
    for (int display = 90; display < 100 && !_available; ++display) Start(display);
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
  static std::filesystem::path Socket(int display) { return "/tmp/.X11-unix/X" + std::to_string(display); }

  void Start(int display) {
    if (std::filesystem::exists(Socket(display))) return;
    const std::string name = ":" + std::to_string(display);
    std::vector<std::string> args{"Xvfb", name, "-screen", "0", _screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", 0x1 /* O_WRONLY */, 0);
    const int error = posix_spawnp(&_xvfb, "Xvfb", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
      _xvfb = 0;
      return;
    }
    // The server is ready when its socket is there (a few tens of milliseconds).
    for (int i = 0; i < 100 && !std::filesystem::exists(Socket(display)); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (waitpid(_xvfb, nullptr, WNOHANG) == _xvfb) {  // another server took the number first
      _xvfb = 0;
      return;
    }
    setenv("DISPLAY", name.c_str(), 1);
    _available = true;
  }

  std::string _screen;
  pid_t _xvfb = 0;
  bool _available = false;
  std::string _previous;  // DISPLAY before
};

}  // namespace testing_support
