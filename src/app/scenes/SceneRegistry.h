#pragma once
// Every scene of the app by build index. A new scene is one more entry in the table of
// SceneRegistry.cpp; the checks that open every scene (texts that fit, messages that reach a
// handler) take it from there.
#include <filesystem>
#include <optional>
#include <span>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

// One scene: its name (as the engine and the log call it), its build index and its recipe.
struct SceneEntry {
  const char* name;
  int index;
  void (*build)(engine::Scene& scene);
};

// Every scene of the app, in the order of their build indices.
std::span<const SceneEntry> Scenes();

// Aids of a content author, switched on from the command line only (never by a child).
struct SceneAuthoring {
  // Set: the study screen carries the image-centre tool, which keeps its centres in this file.
  std::optional<std::filesystem::path> imageCentersFile;
};

void RegisterScenes(engine::Engine& engine, const SceneAuthoring& authoring = {});

}  // namespace app
