#pragma once
// A node of a scene: a name, a tag, a layer, an active flag, a transform, its components and
// its child objects. An object owns its components and children; everything else refers to it
// through plain pointers that must not outlive the frame, or through Handle<SceneObject>.
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Messages.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;
class Engine;

class SceneObject : public Lifetime {
 public:
  SceneObject(Engine& engine, Scene* scene, std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  // "Root/Parent/Name": the hierarchy path used in logs and by Find.
  std::string Path() const;

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  // Activation runs Awake/OnEnable down the hierarchy; deactivation runs OnDisable and stops the
  // timed sequences of every component below.
  void SetActive(bool active);

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Engine& GetEngine() const { return _engine; }
  Scene* GetScene() const { return _scene; }

  // ---- hierarchy ----
  SceneObject* Parent() const { return _parent; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject* Child(int index) const {
    assert(index >= 0 && index < ChildCount() && "child index out of range");
    return _children[static_cast<size_t>(index)].get();
  }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Re-parents (nullptr: to the scene's roots). With `keepWorldPosition` the world position,
  // rotation and scale are kept (as far as the new parent's transform allows).
  void SetParent(SceneObject* parent, bool keepWorldPosition = true);
  bool IsChildOf(const SceneObject* ancestor) const;  // true for the object itself too
  SceneObject* CreateChild(std::string name);
  // Child by name, or by path "a/b/c" below this object (inactive objects included).
  SceneObject* Find(std::string_view path) const;
  // First object with this name in the subtree (this object included).
  SceneObject* FindInChildren(std::string_view name) const;

  // ---- components ----
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;  // this object first
  template <class T>
  T* GetComponentInParent() const;  // this object first
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  int ComponentCount() const { return static_cast<int>(_components.size()); }
  Component* ComponentAt(int index) const {
    assert(index >= 0 && index < ComponentCount() && "component index out of range");
    return _components[static_cast<size_t>(index)].get();
  }

  // ---- messages by name ----
  void SendMessage(std::string_view name, const MessageArg& arg = {});
  void SendMessageUpwards(std::string_view name, const MessageArg& arg = {});
  void BroadcastMessage(std::string_view name, const MessageArg& arg = {});

  // Keeps this root object (and its subtree) alive across scene loads.
  void DontDestroyOnLoad();
  bool DestroyRequested() const { return _destroyRequested; }

 private:
  friend class Engine;
  friend class Scene;
  Component* AttachComponent(std::unique_ptr<Component> component);
  void RecomputeActive(bool parentActive);
  void CollectActivityChanges(bool parentActive, std::vector<SceneObject*>& changed);
  std::unique_ptr<SceneObject> DetachFromParent();
  void MoveToScene(Scene* scene);  // this object and its whole subtree

  Engine& _engine;
  Scene* _scene;
  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyRequested = false;
  SceneObject* _parent = nullptr;
  Transform _transform{*this};
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : _components)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !_activeInHierarchy) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : _children)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->_parent)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !_activeInHierarchy) return found;
  for (const auto& c : _components)
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  for (const auto& child : _children) {
    auto below = child->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

}  // namespace engine
