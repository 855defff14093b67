#pragma once
// What the desktop offers besides the window: starting programs, its URL opener and the system
// description.
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "engine/Result.h"

namespace backend {

// Programs the app started, each from an argument vector (never through a shell). A program that
// has ended is reaped at the next Start or Reap (the platform reaps every frame), so none stays
// a zombie and no thread waits for it.
class ChildProcesses {
 public:
  // The started program's process id; the error says why it did not start.
  engine::Result<pid_t> Start(const std::vector<std::string>& argv);
  void Reap();

 private:
  std::vector<pid_t> _children;
};

// Opens links with the desktop's opener (`xdg-open`), given the link as its one argument.
class DesktopOpener {
 public:
  explicit DesktopOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
  // False (and an error line) when the opener could not be started.
  bool Open(std::string_view url);
  void Reap() { _children.Reap(); }

 private:
  std::string _program;
  ChildProcesses _children;
};

// "Linux 6.1.0 x86_64": the kernel's name, its version number and the machine.
std::string OperatingSystemDescription();

}  // namespace backend
