#pragma once
// The user's data folder tells when and how the child used the app (preferences, analytics,
// remote values), so only the user may read it: the folder is owner-only (0700) and so is each
// of its files (0600). Folders and files made by earlier versions are tightened the same way.
//
// The app's own files are opened without following a link in their place: a link planted in
// the folder (analytics.jsonl -> ../victim) must not lead the app's writes, or its change of a
// file's mode, to another file. A file the user names (the log, a screenshot) is written where
// its name leads, and is made owner-only all the same.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Creates `folder` (missing parents get the usual modes) and makes it owner-only; false when it
// cannot be made.
bool CreatePrivateFolder(const std::filesystem::path& folder);
// As CreatePrivateFolder, and makes every file directly in the folder owner-only.
bool SecurePrivateFolder(const std::filesystem::path& folder);
// Creates `file` empty and owner-only when it is missing, and makes an existing one owner-only
// (it is never truncated); false when neither can be done, or when a link or anything but a
// plain file stands in its place.
bool CreatePrivateFile(const std::filesystem::path& file);
// Replaces the app's own file `file` whole with `text`: a new file is written beside it
// ("<file>.tmp", a left-over or a link there removed first) and renamed over it, so that the
// file is never left half written. False (the file left as it was) when that cannot be done.
bool ReplacePrivateFile(const std::filesystem::path& file, std::string_view text);
// The whole of the app's own file `file`; nothing when it is missing, cannot be read, or is a
// link or anything but a plain file.
std::optional<std::string> ReadPrivateFile(const std::filesystem::path& file);

// A file open for writing, created owner-only when missing; an existing plain file that others
// could read is made owner-only. Closed when it goes.
class PrivateFile {
 public:
  enum class Mode { Append, Replace };  // Replace empties the file first
  // Refuse: the app's own file; a link, or anything but a plain file, in its place is not
  // opened. Follow: a file the user named, wherever the name leads (a terminal, a pipe).
  enum class Links { Refuse, Follow };

  static PrivateFile Open(const std::filesystem::path& file, Mode mode, Links links = Links::Refuse);

  PrivateFile() = default;
  ~PrivateFile();
  PrivateFile(PrivateFile&& other) noexcept;
  PrivateFile& operator=(PrivateFile&& other) noexcept;
  PrivateFile(const PrivateFile&) = delete;
  PrivateFile& operator=(const PrivateFile&) = delete;

  bool IsOpen() const { return _fd >= 0; }
  std::uint64_t SizeBytes() const;
  // Writes all of `bytes`; false when the disk is full, a file-size limit is reached (in a
  // process that ignores SIGXFSZ, as tavimo does) or another error stops it.
  bool Write(std::string_view bytes);
  // False when the file was not open or its last writes did not reach it.
  bool Close();
  // The descriptor, which the caller now closes (-1 when not open).
  int Release();

 private:
  explicit PrivateFile(int fd) : _fd(fd) {}
  int _fd = -1;
};

}  // namespace engine
