/*
 * Turns resource paths without extension into assets read from below one root folder. A load looks
 * in the cache by kind and path, then reads the first file with an accepted extension, decodes it
 * if it is a picture or a sound, and caches the result. Pictures and sounds go through one shared
 * file buffer, so a load overwrites what the one before it read, and two loads must not overlap.
 * Failed loads are not cached: the next call goes to the disk again.
 */
#include "engine/ResourceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "engine/Backend.h"
#include "engine/Log.h"
#include "engine/PictureSize.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The order is the precedence: with both a.png and a.jpg in the tree, "a" means a.png.
std::span<const std::string_view> Extensions(ResourceStore::Kind kind) {
  static constexpr std::array<std::string_view, 4> textures{".png", ".jpg", ".jpeg", ".webp"};
  static constexpr std::array<std::string_view, 2> audio{".ogg", ".wav"};
  static constexpr std::array<std::string_view, 4> text{".txt", ".json", ".csv", ".bytes"};
  static constexpr std::array<std::string_view, 2> fonts{".ttf", ".otf"};
  switch (kind) {
    case ResourceStore::Kind::Texture: return textures;
    case ResourceStore::Kind::Audio: return audio;
    case ResourceStore::Kind::Font: return fonts;
    default: return text;
  }
}

const char* KindName(ResourceStore::Kind kind) {
  switch (kind) {
    case ResourceStore::Kind::Texture: return "texture";
    case ResourceStore::Kind::Audio: return "audio clip";
    case ResourceStore::Kind::Font: return "font";
    default: return "text";
  }
}

// Resource paths come from tables and content: they stay inside the tree.
bool SafePath(std::string_view path) {
  // A leading slash must be refused because joining an absolute path to the root would replace the
  // root.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  // Only a whole part counts, so "a..b" passes and "a/../b" does not.
  for (const auto& part : fs::path(path)) if (part == "..") return false;
  return true;
}

// The rest of an open file of `size` bytes, with as few reads as the system allows (one for a
// file of the tree); false on a read error. A file that shrank meanwhile gives what it still has.
bool ReadOpenFile(int fd, std::size_t size, std::string& bytes) {
  bytes.resize(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, bytes.data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return true;
}

// The view points into the string's own memory: it ends with the string, or with the next change
// to its size.
std::span<const std::uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

ResourceStore::ResourceStore(fs::path root, ImageCodec* images, AudioDevice* audio)
    : _root(std::move(root)), _images(images), _audio(audio) {}

std::optional<fs::path> ResourceStore::Resolve(std::string_view path, Kind kind) const {
  if (!SafePath(path)) return std::nullopt;
  std::error_code ec;
  for (std::string_view ext : Extensions(kind)) {
    // The extension is appended as text, not swapped in, so a dot in the name survives: "card.1"
    // becomes "card.1.png".
    fs::path file = _root / (std::string(path) + std::string(ext));
    if (fs::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

ResourceStore::Read ResourceStore::ReadResource(std::string_view path, Kind kind, fs::path& file,
                                               std::string& bytes) const {
  if (!SafePath(path)) return Read::Missing;
  for (std::string_view ext : Extensions(kind)) {
    file = _root / (std::string(path) + std::string(ext));
    // Opened without a look first: a missing file costs the open what a look would have cost.
    // Not blocking, so that a pipe of that name is passed over instead of waited on.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
      // These errors mean that no file can be had under this name, so the next extension gets its
      // try. Any other, such as a denied permission, ends the search as a failure that the loaders
      // log.
      if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG || errno == ELOOP) continue;
      return Read::Failed;
    }
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const bool read = regular && ReadOpenFile(fd, static_cast<std::size_t>(status.st_size), bytes);
    ::close(fd);
    // A folder or pipe of this name falls through to the next extension, but a plain file settles
    // the search even when its read failed.
    if (regular) return read ? Read::Done : Read::Failed;
  }
  return Read::Missing;
}

std::optional<fs::path> ResourceStore::ResolveFolder(std::string_view path) const {
  if (!SafePath(path)) return std::nullopt;
  std::error_code ec;
  fs::path folder = _root / std::string(path);
  if (fs::is_directory(folder, ec)) return folder;
  return std::nullopt;
}

std::string ResourceStore::FontFile(std::string_view path) const {
  // An empty root would make the lookup relative to the working directory, so the tree is skipped
  // then. The fallback keeps only the last part of the path: "ui/Body" gives Body.ttf in the
  // system folder.
  if (!_root.empty())
    if (auto file = Resolve(path, Kind::Font)) return file->string();
  return (fs::path(SYSTEM_FONT_FOLDER) / (fs::path(path).filename().string() + ".ttf")).string();
}

// The kind is part of the key, so a texture and a text may share one path. Each loader stores its
// own type under its own kind, and its cast back from void relies on that.
std::shared_ptr<void> ResourceStore::Cached(Kind kind, std::string_view path) const {
  auto it = _cache.find(std::pair{kind, std::string(path)});
  return it == _cache.end() ? nullptr : it->second.asset;
}

std::shared_ptr<Texture> ResourceStore::LoadTexture(std::string_view path, Image* decoded) {
  if (auto hit = Cached(Kind::Texture, path)) return std::static_pointer_cast<Texture>(hit);
  fs::path file;
  const Read read = ReadResource(path, Kind::Texture, file, _fileBytes);
  if (read == Read::Missing) return nullptr;
  const std::string& bytes = _fileBytes;
  // No size, from a failed read or a header that does not tell it, is not yet an error; the read
  // result is checked separately below.
  const auto size = read == Read::Done ? ReadPictureSize(AsBytes(bytes)) : std::nullopt;
  const auto tooLarge = size ? PictureSizeProblem(*size) : std::nullopt;
  const auto fail = [&] {
    Log::Error(std::string("ERROR: cannot decode ") + KindName(Kind::Texture) + ": " + std::string(path) +
               (tooLarge ? " (" + *tooLarge + ")" : ""));
    return nullptr;
  };
  // Checked before any pixels are decoded, so a picture whose header gives too large a size costs
  // no pixel memory.
  if (read != Read::Done || tooLarge || !_images) return fail();
  std::shared_ptr<Texture> texture;
  // A caller that wants the pixels needs them in its own image, so it takes the other branch even
  // when the size is known.
  if (size && !decoded) {
    // Of a size known from the header, decoded straight into the texture's own pixels: no
    // upload copy (4 MB for a card picture) where the renderer allows it.
    texture = Texture::WrittenInPlace(
        size->widthPx, size->heightPx, file.stem().string(),
        [&](const PixelRows& rows) { return _images->DecodeInto(AsBytes(bytes), rows); }, true, size->opaque);
    if (!texture) return fail();
  } else {
    // Decoded into the same pixel memory every time (unless the caller takes the pixels): new
    // memory for each picture cost its page faults, as much as a third of a card picture's load.
    Image& image = decoded ? *decoded : _decodeBuffer;
    if (!_images->Decode(AsBytes(bytes), image)) return fail();
    texture = Texture::FromImage(image, file.stem().string());
  }
  // The plain pointer is kept beside the shared one so that Release can find the entry by address.
  _cache[{Kind::Texture, std::string(path)}] = {texture, texture.get()};
  return texture;
}

std::shared_ptr<AudioClip> ResourceStore::LoadAudio(std::string_view path) {
  if (auto hit = Cached(Kind::Audio, path)) return std::static_pointer_cast<AudioClip>(hit);
  fs::path file;
  const Read read = ReadResource(path, Kind::Audio, file, _fileBytes);
  if (read == Read::Missing) return nullptr;
  std::shared_ptr<AudioData> data;
  // Data stays null after a failed read, without an audio device or when the decode fails; all
  // three end in the same message.
  if (read == Read::Done && _audio) data = _audio->Decode(AsBytes(_fileBytes));
  if (!data) {
    Log::Error(std::string("ERROR: cannot decode ") + KindName(Kind::Audio) + ": " + std::string(path));
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(file.stem().string(), std::move(data));
  _cache[{Kind::Audio, std::string(path)}] = {clip, clip.get()};
  return clip;
}

std::shared_ptr<TextAsset> ResourceStore::LoadText(std::string_view path) {
  if (auto hit = Cached(Kind::Text, path)) return std::static_pointer_cast<TextAsset>(hit);
  fs::path file;
  std::string bytes;  // kept by the asset
  const Read read = ReadResource(path, Kind::Text, file, bytes);
  if (read == Read::Missing) return nullptr;
  if (read == Read::Failed) {
    Log::Error(std::string("ERROR: cannot read ") + KindName(Kind::Text) + ": " + std::string(path));
    return nullptr;
  }
  auto text = std::make_shared<TextAsset>(file.stem().string(), std::move(bytes));
  _cache[{Kind::Text, std::string(path)}] = {text, text.get()};
  return text;
}

// Collects names first and loads afterwards, because a folder is listed in no particular order.
// Files a.ogg and a.wav share the stem "a" and give one clip, from a.ogg. A missing folder gives
// an empty list, and a sound that does not load is left out.
std::vector<std::shared_ptr<AudioClip>> ResourceStore::LoadAllAudio(std::string_view folder) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  auto dir = ResolveFolder(folder);
  if (!dir) return clips;
  std::vector<std::string> stems;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(*dir, ec)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".ogg" || ext == ".wav")) stems.push_back(entry.path().stem().string());
  }
  std::sort(stems.begin(), stems.end());
  stems.erase(std::unique(stems.begin(), stems.end()), stems.end());
  for (const auto& stem : stems)
    if (auto clip = LoadAudio(std::string(folder) + "/" + stem)) clips.push_back(std::move(clip));
  return clips;
}

// Drops only the cache's reference: other holders keep the asset alive, and a later load of the
// same path makes a second one.
void ResourceStore::Release(const void* asset) {
  if (!asset) return;
  for (auto it = _cache.begin(); it != _cache.end(); ++it) {
    if (it->second.raw == asset) {
      _cache.erase(it);
      // Leaving at once also keeps the loop from stepping an iterator that the erase has made
      // invalid.
      return;
    }
  }
}

int ResourceStore::UnloadUnusedAssets() {
  int dropped = 0;
  for (auto it = _cache.begin(); it != _cache.end();) {
    // A count of 1 is the cache's own reference, so nobody else holds the asset.
    if (it->second.asset.use_count() == 1) {
      it = _cache.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

}  // namespace engine
