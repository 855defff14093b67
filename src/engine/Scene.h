#pragma once
// A scene owns its root objects. Scenes are registered by build index with a builder that makes
// their objects in code; SceneManager loads one at the end of the frame, replacing the current
// scene. Objects marked DontDestroyOnLoad move to a persistent scene that is never unloaded.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class SceneObject;

class Scene {
 public:
  Scene(Engine& engine, int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int BuildIndex() const { return _buildIndex; }
  const std::string& Name() const { return _name; }

  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  int RootCount() const { return static_cast<int>(_roots.size()); }
  SceneObject* Root(int index) const { return _roots[static_cast<size_t>(index)].get(); }
  SceneObject* FindRoot(std::string_view name) const;

 private:
  friend class SceneObject;
  friend class Engine;
  Engine& _engine;
  int _buildIndex;
  std::string _name;
  std::vector<std::unique_ptr<SceneObject>> _roots;
};

// Something that builds objects: a scene's content or an object template.
using SceneBuilder = std::function<void(Scene&)>;

// A recipe that makes an object (with components and children) when instantiated: the
// equivalent of a prefabricated object. Components' Awake runs after the recipe finished.
class ObjectTemplate {
 public:
  using Build = std::function<void(SceneObject&)>;
  ObjectTemplate() = default;
  ObjectTemplate(std::string name, Build build) : _name(std::move(name)), _build(std::move(build)) {}
  explicit operator bool() const { return static_cast<bool>(_build); }
  const std::string& Name() const { return _name; }
  // Makes a new object under `parent` (nullptr: a root of the active scene). Returns nullptr
  // for an empty template.
  SceneObject* Instantiate(SceneObject* parent = nullptr) const;

 private:
  std::string _name;
  Build _build;
};

}  // namespace engine
