#include "engine/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr fs::perms SHARED = fs::perms::group_all | fs::perms::others_all;
constexpr mode_t SHARED_BITS = S_IRWXG | S_IRWXO;

// A data folder that is a link (the user's choice) has its target tightened.
bool MakeOwnerOnly(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec) return false;
  if ((status.permissions() & SHARED) == fs::perms::none) return true;
  fs::permissions(path, SHARED, fs::perm_options::remove, ec);
  return !ec;
}

// Opens `file` with `flags` and, for the app's own files, refuses a link (O_NOFOLLOW) and
// anything but a plain file: a pipe planted there would hold the app at its open, a device
// would take its writes. A plain file that others could read is made owner-only through the
// descriptor, so that a link swapped in after the open changes nothing else.
int OpenOwnerOnly(const fs::path& file, int flags, PrivateFile::Links links) {
  const bool own = links == PrivateFile::Links::Refuse;
  flags |= O_CLOEXEC | (own ? O_NOFOLLOW | O_NONBLOCK : 0);
  int fd;
  do fd = ::open(file.c_str(), flags, 0600);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || (own && !S_ISREG(st.st_mode))) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  if (S_ISREG(st.st_mode) && (st.st_mode & SHARED_BITS) != 0 && ::fchmod(fd, st.st_mode & 07777 & ~SHARED_BITS) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool CreatePrivateFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  return fs::is_directory(folder, ec) && MakeOwnerOnly(folder);
}

bool SecurePrivateFolder(const fs::path& folder) {
  if (!CreatePrivateFolder(folder)) return false;
  std::error_code ec;
  bool ok = true;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec)) ok = MakeOwnerOnly(entry.path()) && ok;  // links lead out
  return ok && !ec;
}

bool CreatePrivateFile(const fs::path& file) {
  // Made with its final mode, so that it is never readable by others, not even for a moment.
  return PrivateFile::Open(file, PrivateFile::Mode::Append).Close();
}

bool ReplacePrivateFile(const fs::path& file, std::string_view text) {
  fs::path temp = file;
  temp += ".tmp";
  std::error_code ec;
  fs::remove(temp, ec);  // a link goes, not what it points at
  PrivateFile out = PrivateFile::Open(temp, PrivateFile::Mode::Replace);
  bool written = out.Write(text) && out.Close();
  if (written) {
    fs::rename(temp, file, ec);
    written = !ec;
  }
  if (!written) fs::remove(temp, ec);
  return written;
}

std::optional<std::string> ReadPrivateFile(const fs::path& file) {
  const int fd = OpenOwnerOnly(file, O_RDONLY, PrivateFile::Links::Refuse);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[16384];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
    if (n > 0) text.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  if (n < 0) return std::nullopt;
  return text;
}

PrivateFile PrivateFile::Open(const fs::path& file, Mode mode, Links links) {
  const int flags = O_WRONLY | O_CREAT | (mode == Mode::Append ? O_APPEND : O_TRUNC);
  return PrivateFile(OpenOwnerOnly(file, flags, links));
}

PrivateFile::~PrivateFile() { Close(); }

PrivateFile::PrivateFile(PrivateFile&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

PrivateFile& PrivateFile::operator=(PrivateFile&& other) noexcept {
  if (this != &other) {
    Close();
    _fd = std::exchange(other._fd, -1);
  }
  return *this;
}

std::uint64_t PrivateFile::SizeBytes() const {
  struct stat st {};
  return _fd >= 0 && ::fstat(_fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

bool PrivateFile::Write(std::string_view bytes) {
  if (_fd < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(_fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // ENOSPC, EFBIG (a file-size limit), EIO, ...
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool PrivateFile::Close() {
  if (_fd < 0) return false;
  const int fd = std::exchange(_fd, -1);
  return ::close(fd) == 0;
}

int PrivateFile::Release() { return std::exchange(_fd, -1); }

}  // namespace engine
