/*
 * Creates scene roots and instantiates templates; a scene owns its roots through _roots, and
 * deeper objects belong to their parents.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace engine {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : _engine(engine), _buildIndex(buildIndex), _name(std::move(name)) {}

Scene::~Scene() = default;

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
  if (parent) return parent->CreateChild(std::move(name));
  auto object = std::make_unique<SceneObject>(_engine, this, std::move(name));
  SceneObject* raw = object.get();
  // A root has no parent to inherit from, and SetActive(true) would return early because
  // _activeSelf already starts true.
  raw->_activeInHierarchy = true;
  _roots.push_back(std::move(object));
  return raw;
}

SceneObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& root : _roots)
    if (root->Name() == name) return root.get();
  return nullptr;
}

SceneObject* ObjectTemplate::Instantiate(SceneObject* parent) const {
  if (!_build) return nullptr;
  Engine& engine = Engine::Current();
  // Stays open across both the creation and the recipe, until Instantiate returns.
  Engine::BuildScope scope(engine);
  SceneObject* object = parent ? parent->CreateChild(_name) : engine.ActiveScene().CreateObject(_name);
  _build(*object);
  return object;
}

}  // namespace engine
