#pragma once
// Every scene of the app by build index. A new scene is one more line in RegisterScenes.
#include <filesystem>
#include <optional>

namespace engine {
class Engine;
}

namespace app {

// Aids of a content author, switched on from the command line only (never by a child).
struct SceneAuthoring {
  // Set: the study screen carries the image-centre tool, which keeps its centres in this file.
  std::optional<std::filesystem::path> imageCentersFile;
};

void RegisterScenes(engine::Engine& engine, const SceneAuthoring& authoring = {});

}  // namespace app
