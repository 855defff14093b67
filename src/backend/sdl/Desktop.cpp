/*
 * Starts the URL opener as a child process without waiting for it, and describes the system from
 * uname. Open first collects finished children, so that zombies do not pile up.
 */
#include "backend/sdl/Desktop.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

extern char** environ;

namespace backend {

bool DesktopOpener::Open(std::string_view url) {
  Reap();
  std::string argument(url);
  char* argv[] = {_program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, _program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    engine::Log::Error("Error: cannot start " + _program + ": " + std::strerror(error));
    return false;
  }
  _children.push_back(pid);
  return true;
}

void DesktopOpener::Reap() {
  // waitpid gives 0 while the child still runs; its pid or -1 means there is nothing left to wait
  // for.
  std::erase_if(_children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::string OperatingSystemDescription() {
  utsname info{};
  if (uname(&info) != 0) return "Unknown";
  // "6.1.0-18-amd64" -> "6.1.0": the version number without the distribution's suffix.
  std::string release = info.release;
  // Without a suffix the search gives npos, and substr keeps everything.
  release = release.substr(0, release.find_first_not_of("0123456789."));
  return std::string(info.sysname) + " " + release + " " + info.machine;
}

}  // namespace backend
