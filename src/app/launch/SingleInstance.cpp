#include "app/launch/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/PrivateFiles.h"

namespace app {
namespace {

constexpr const char* LOCK_FILE = "instance.lock";
constexpr const char* REQUEST_PIPE = "instance.pipe";

// The pipe, opened without waiting for the other end and without following a link in its place;
// -1 when it is missing or is not a pipe.
int OpenPipe(const std::filesystem::path& pipe, int access) {
  const int fd = ::open(pipe.c_str(), access | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode))) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder) : _folder(dataFolder) {
  if (!engine::CreatePrivateFolder(_folder)) return;
  _lock = engine::PrivateFile::Open(_folder / LOCK_FILE, engine::PrivateFile::Mode::Append).Release();
  if (_lock < 0) return;
  if (::flock(_lock, LOCK_EX | LOCK_NB) != 0) {
    _claim = errno == EWOULDBLOCK ? Claim::AlreadyRunning : Claim::Unguarded;
    ::close(_lock);
    _lock = -1;
    return;
  }
  _claim = Claim::Sole;
  // A pipe of its own: one left by a run that ended (or anything else in its place) goes first.
  const std::filesystem::path pipe = _folder / REQUEST_PIPE;
  std::error_code ec;
  std::filesystem::remove(pipe, ec);
  if (::mkfifo(pipe.c_str(), 0600) == 0) _requests = OpenPipe(pipe, O_RDONLY);
}

SingleInstance::~SingleInstance() {
  if (_requests >= 0) {
    ::close(_requests);
    std::error_code ec;
    std::filesystem::remove(_folder / REQUEST_PIPE, ec);
  }
  if (_lock >= 0) ::close(_lock);  // lets go of the lock
}

bool SingleInstance::AskToComeToFront() const {
  const int fd = OpenPipe(_folder / REQUEST_PIPE, O_WRONLY);  // fails when nobody reads
  if (fd < 0) return false;
  const char request = '!';
  const bool sent = ::write(fd, &request, 1) == 1;
  ::close(fd);
  return sent;
}

bool SingleInstance::TakeComeToFrontRequest() {
  if (_requests < 0) return false;
  bool asked = false;
  char requests[64];
  ssize_t n;
  while ((n = ::read(_requests, requests, sizeof requests)) > 0) asked = true;
  return asked;
}

}  // namespace app
