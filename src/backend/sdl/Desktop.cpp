/*
 * Starts programs without waiting for them and keeps their process ids so that ended ones can be
 * collected later; the link opener builds on this. The system description is separate and comes
 * from uname.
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

engine::Result<pid_t> ChildProcesses::Start(const std::vector<std::string>& argv) {
  Reap();
  if (argv.empty()) return engine::Error{"", 0, "no program given"};
  std::vector<std::string> arguments = argv;  // posix_spawnp takes them as mutable texts
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  // The argument vector must end with a null pointer.
  pointers.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, pointers[0], nullptr, nullptr, pointers.data(), environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (error != 0) return engine::Error{"", 0, std::strerror(error)};
  _children.push_back(pid);
  return pid;
}

void ChildProcesses::Reap() {
  // With WNOHANG, 0 means still running, so that id stays; a collected child or an error drops it.
  std::erase_if(_children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool DesktopOpener::Open(std::string_view url) {
  const auto started = _children.Start({_program, std::string(url)});
  if (!started) {
    engine::Log::Error("Error: cannot start " + _program + ": " + started.error().message);
    return false;
  }
  return true;
}

std::string OperatingSystemDescription() {
  utsname info{};
  if (uname(&info) != 0) return "Unknown";
  // "6.1.0-18-amd64" -> "6.1.0": the version number without the distribution's suffix.
  std::string release = info.release;
  // A release with no other characters is kept whole, as npos takes everything.
  release = release.substr(0, release.find_first_not_of("0123456789."));
  return std::string(info.sysname) + " " + release + " " + info.machine;
}

}  // namespace backend
