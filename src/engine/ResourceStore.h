#pragma once
// The read-only resource tree, addressed by path without extension and by kind:
//   texture  .png .jpg .jpeg .webp     audio  .ogg .wav     text  .txt .json .csv .bytes
//   font  .ttf .otf (found by FontFile; the rasteriser opens the file itself)
// Loaded assets are shared and cached; UnloadUnusedAssets drops cached assets that nothing else
// references, Release drops one at once. A missing file loads as nothing (no message); a file
// that cannot be decoded loads as nothing and logs one error line naming the path.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Image.h"
#include "engine/TextAsset.h"
#include "engine/Texture.h"

namespace engine {

class ImageCodec;
class AudioDevice;

class ResourceStore {
 public:
  enum class Kind { Texture, Audio, Text, Font };
  // Where the system keeps its copy of the app's fonts.
  static constexpr const char* SYSTEM_FONT_FOLDER = "/usr/share/fonts/truetype/andika/";

  ResourceStore(std::filesystem::path root, ImageCodec* images, AudioDevice* audio);

  // With `decoded`, a texture decoded by this call also leaves its pixels there (for a caller
  // that cuts pictures out of it); a texture that came from the cache leaves it untouched.
  std::shared_ptr<Texture> LoadTexture(std::string_view path, Image* decoded = nullptr);
  std::shared_ptr<AudioClip> LoadAudio(std::string_view path);
  std::shared_ptr<TextAsset> LoadText(std::string_view path);
  // Every sound directly in the folder, sorted by file name.
  std::vector<std::shared_ptr<AudioClip>> LoadAllAudio(std::string_view folder);

  // The file a path and kind resolve to, if any.
  std::optional<std::filesystem::path> Resolve(std::string_view path, Kind kind) const;
  // A folder of the tree (for data assets stored as several files).
  std::optional<std::filesystem::path> ResolveFolder(std::string_view path) const;
  // The font file for a path without extension: the tree's own, else the system's copy of a
  // font of the same file name in SYSTEM_FONT_FOLDER (which may not exist either).
  std::string FontFile(std::string_view path) const;
  const std::filesystem::path& Root() const { return _root; }

  void Release(const void* asset);
  template <class T>
  void Release(const std::shared_ptr<T>& asset) { Release(static_cast<const void*>(asset.get())); }
  int UnloadUnusedAssets();  // returns how many were dropped
  int CachedCount() const { return static_cast<int>(_cache.size()); }

 private:
  struct Entry {
    std::shared_ptr<void> asset;
    const void* raw;
  };
  enum class Read { Missing, Failed, Done };
  // Reads the file `path` and `kind` resolve to (named in `file`) whole into `bytes`.
  Read ReadResource(std::string_view path, Kind kind, std::filesystem::path& file, std::string& bytes) const;
  std::shared_ptr<void> Cached(Kind kind, std::string_view path) const;
  std::filesystem::path _root;
  ImageCodec* _images;
  AudioDevice* _audio;
  std::map<std::pair<Kind, std::string>, Entry, std::less<>> _cache;
  // A picture's or a sound's file between the read and the decode, kept: a new buffer for each
  // file cost its allocation and the growing copies.
  std::string _fileBytes;
  Image _decodeBuffer;  // pixels between decode and upload (of pictures not decoded in place), kept
};

}  // namespace engine
