#pragma once
// What the desktop offers besides the window: its URL opener and the system description.
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace backend {

// Opens links with the desktop's opener (`xdg-open`), started directly with an argument vector
// (never through a shell). Finished openers are reaped on the next Open or Reap.
class DesktopOpener {
 public:
  explicit DesktopOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
  // False (and an error line) when the opener could not be started.
  bool Open(std::string_view url);
  void Reap();

 private:
  std::string _program;
  std::vector<pid_t> _children;
};

// "Linux 6.1.0 x86_64": the kernel's name, its version number and the machine.
std::string OperatingSystemDescription();

}  // namespace backend
