/*
 * Keeps the object tree consistent: who owns a node, which scene it is in and whether it is
 * active. Ownership sits in one list per node, the parent's _children or the scene's _roots, and
 * moving a node means detaching it from one list and pushing it to another. Activity is cached in
 * _activeInHierarchy and recomputed downwards after SetActive or SetParent, which is also what
 * notifies the components. Messages travel over the same tree and skip inactive objects.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, Scene* scene, std::string name)
    : _engine(engine), _scene(scene), _name(std::move(name)) {}

// Defined here because destroying _components needs the complete Component type, which the header
// only declares.
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
  return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  // Under an inactive parent only _activeSelf changes here: the recomputed state stays false, so
  // no component is notified until the parent becomes active.
  RecomputeActive(_parent ? _parent->_activeInHierarchy : true);
}

void SceneObject::RecomputeActive(bool parentActive) {
  // The flags of the whole subtree change first, so that a component's Awake or OnEnable sees
  // its children in their new state; then the components hear of it, parents first. Each hears
  // of the object's state when its turn comes: a callback may have switched the object back.
  std::vector<SceneObject*> changed;
  CollectActivityChanges(parentActive, changed);
  for (SceneObject* o : changed) {
    // Indexed, with the size read again each round, because a callback may add components and
    // reallocate the vector.
    for (size_t i = 0; i < o->_components.size(); ++i) {
      Component* c = o->_components[i].get();
      if (o->_activeInHierarchy) {
        _engine.ActivateComponent(c);
      } else {
        _engine.DeactivateComponent(c);
        c->StopAllSequences();
      }
    }
  }
}

void SceneObject::CollectActivityChanges(bool parentActive, std::vector<SceneObject*>& changed) {
  const bool now = parentActive && _activeSelf;
  // An unchanged node ends the descent, since its children depend only on its state and their own
  // flag. A child switched off by itself thus stays off, unnotified, when its parent is switched
  // on.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  changed.push_back(this);
  for (auto& child : _children) child->CollectActivityChanges(now, changed);
}

int SceneObject::SiblingIndex() const {
  const auto& list = _parent ? _parent->_children : _scene->_roots;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  // Reached when the owning list does not hold this object, as between DetachFromParent and the
  // next push.
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  const int from = SiblingIndex();
  if (from < 0) return;
  // The index is the position after removal: in A B C D, moving A to 2 leaves B C D and inserts
  // before D, giving B C A D. An index of 99 clamps to 3, the end of the shortened list.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto self = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

// Finds the owning list through _parent and _scene, so it must run before either changes. The
// caller receives sole ownership; dropping the result destroys the object and its subtree.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      std::unique_ptr<SceneObject> self = std::move(*it);
      list.erase(it);
      return self;
    }
  }
  return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  // IsChildOf is true for the object itself, so this also refuses self-parenting; a cycle would
  // make the walks up the parents endless.
  if (parent == _parent || (parent && parent->IsChildOf(this))) return;
  // World values are read while the old parent still applies.
  const Vector3 worldPos = _transform.Position();
  const Vector3 worldScale = _transform.LossyScale();
  const Vector3 worldEuler = _transform.EulerAngles();
  std::unique_ptr<SceneObject> self = DetachFromParent();
  _parent = parent;
  if (parent) {
    MoveToScene(parent->_scene);
    parent->_children.push_back(std::move(self));
  } else {
    _scene->_roots.push_back(std::move(self));
  }
  if (keepWorldPosition) {
    Vector3 parentScale = parent ? parent->_transform.LossyScale() : Vector3::One();
    Vector3 parentEuler = parent ? parent->_transform.EulerAngles() : Vector3{};
    // Local scale is world scale divided per axis: 6 under a parent scale of 2 gives 3. A zero
    // parent scale has no inverse, so the world value is used as it is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    _transform.SetLocalEulerAngles(worldEuler - parentEuler);
    _transform.SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                              div(worldScale.z, parentScale.z)});
    _transform.Invalidate();
    _transform.SetPosition(worldPos);
  }
  _transform.Invalidate();
  // Runs last, so that callbacks see the object in its new place.
  RecomputeActive(parent ? parent->_activeInHierarchy : true);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = this; o; o = o->_parent)
    if (o == ancestor) return true;
  return false;
}

SceneObject* SceneObject::CreateChild(std::string name) {
  auto child = std::make_unique<SceneObject>(_engine, _scene, std::move(name));
  SceneObject* raw = child.get();
  raw->_parent = this;
  // The child's own flag starts true, so its state equals the parent's.
  raw->_activeInHierarchy = _activeInHierarchy;
  _children.push_back(std::move(child));
  return raw;
}

// Follows one path part per round: "a/b" looks for child "a", then for "b" below it. Only the
// first child of a given name is followed, without backtracking. An empty path gives nullptr, not
// this object.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& child : current->_children)
      if (child->_name == part) { next = child.get(); break; }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(current == this ? nullptr : current);
}

// Depth first: a match deep under the first child wins over the second child itself.
SceneObject* SceneObject::FindInChildren(std::string_view name) const {
  if (_name == name) return const_cast<SceneObject*>(this);
  for (const auto& child : _children)
    if (SceneObject* found = child->FindInChildren(name)) return found;
  return nullptr;
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->_owner = this;
  _components.push_back(std::move(component));
  // Called once the owner is set and the component is in the list, so code run from here can reach
  // both.
  _engine.OnComponentAttached(raw);
  return raw;
}

void SceneObject::SendMessage(std::string_view name, const MessageArg& arg) {
  if (!_activeInHierarchy) return;
  Handle<SceneObject> self(this);
  for (size_t i = 0; i < _components.size() && self; ++i) _components[i]->ReceiveMessage(name, arg);
}

void SceneObject::SendMessageUpwards(std::string_view name, const MessageArg& arg) {
  // Each object checks its own activity, so a message from an inactive object still reaches its
  // active ancestors.
  for (SceneObject* o = this; o; o = o->_parent) o->SendMessage(name, arg);
}

void SceneObject::BroadcastMessage(std::string_view name, const MessageArg& arg) {
  if (!_activeInHierarchy) return;
  SendMessage(name, arg);
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->BroadcastMessage(name, arg);
}

void SceneObject::DontDestroyOnLoad() {
  // Only roots can change scene alone, so a call on a child moves the whole tree it belongs to.
  SceneObject* root = this;
  while (root->_parent) root = root->_parent;
  Scene& persistent = _engine.PersistentScene();
  if (root->_scene == &persistent) return;
  // Detaching comes before MoveToScene, because a root's list is looked up through _scene.
  std::unique_ptr<SceneObject> self = root->DetachFromParent();
  root->MoveToScene(&persistent);
  persistent._roots.push_back(std::move(self));
}

void SceneObject::MoveToScene(Scene* scene) {
  std::vector<SceneObject*> stack{this};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    // Every descendant needs the new pointer, since CreateChild and SetParent take the scene from
    // the parent.
    o->_scene = scene;
    for (auto& c : o->_children) stack.push_back(c.get());
  }
}

}  // namespace engine
