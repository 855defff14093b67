#include "engine/PrivateFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr fs::perms SHARED = fs::perms::group_all | fs::perms::others_all;

// A data folder that is a link (the user's choice) has its target tightened.
bool MakeOwnerOnly(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec) return false;
  if ((status.permissions() & SHARED) == fs::perms::none) return true;
  fs::permissions(path, SHARED, fs::perm_options::remove, ec);
  return !ec;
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
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  return errno == EEXIST && MakeOwnerOnly(file);
}

}  // namespace engine
