#pragma once
// The authored file of picture centres that the content pipeline reads as overrides of the
// centres it works out itself (tools/content/README.md): one JSON object from a picture's path in
// the resource tree, as the study card loads it ("AnimalsHome/Images/dog"), to its centre
// {"x", "y", "z"} (x, y: the point of interest in percent of half the picture from its centre,
// y up; z: the widest frame aspect, 0 for the default). One entry a line, sorted by path, so
// that a change reads well in a review.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Result.h"
#include "engine/math/Vector3.h"

namespace app {

class ImageCenterFile {
 public:
  using Centers = std::map<std::string, engine::Vector3, std::less<>>;

  explicit ImageCenterFile(std::filesystem::path path) : _path(std::move(path)) {}
  const std::filesystem::path& Path() const { return _path; }

  // The entries; an error when the file exists but is not such a file (a number that no float
  // holds included). A file that does not exist has no entries.
  engine::Result<Centers> Read() const;
  // Stores `center` for `picturePath` and keeps every other entry; the file is replaced whole
  // (a new file written beside it, then renamed), so that it is never left half written. False,
  // with an error line, when `center` is not finite, when the file is unreadable (it is left as
  // it is) or cannot be written.
  bool Save(std::string_view picturePath, const engine::Vector3& center) const;

  // The text of a file with `centers`.
  static std::string Format(const Centers& centers);

 private:
  std::filesystem::path _path;
};

}  // namespace app
